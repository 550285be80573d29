#pragma once

#include "messagegrid.h"

#include <QByteArray>
#include <QString>
#include <QtPlugin>

// What mosaigram-cli asks of its Qt Gui module. The tool itself links Qt Core alone, so that a
// run printing text starts as fast as any small Qt program; whatever needs Qt Gui (drawing a
// picture) lives in a module beside it, loaded only by a run that asks for such output.
//
// The tool and the module are built and installed together, so the interface may grow: a new
// entry is one more pure virtual function at the end and the next version in the IID, which
// makes a module of an older build refuse to load rather than be called wrongly.

// One picture to draw: the grid and picks the text run would print, as --png asks for them.
struct PictureJob {
    static constexpr int MinScale = 1;
    static constexpr int MaxScale = 8;

    MessageGrid grid;
    int background = 1; // catalogue positions 1..20
    int foreground = 1;
    int scale = 1; // MinScale..MaxScale
    bool transparent = false;
    qint32 colour = 0; // behind the pictures unless transparent, in the stored colour form
};

// A picture encoded for standard output, or why there is none.
struct EncodedPicture {
    QByteArray png;
    QString error; // one sentence; empty when png holds the picture
};

class GuiModule
{
public:
    virtual ~GuiModule() = default;

    // Draws the picture and writes it as a PNG file (complete or not at all); returns the
    // reason it failed in one sentence, or an empty string when done.
    virtual QString writePicture(const PictureJob &job, const QString &path) const = 0;

    // Draws the picture and encodes it as the bytes of a PNG file.
    virtual EncodedPicture encodePicture(const PictureJob &job) const = 0;
};

#define GuiModule_iid "example.mosaigram.cli.GuiModule/1"
Q_DECLARE_INTERFACE(GuiModule, GuiModule_iid)
