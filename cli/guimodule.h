#pragma once

#include "messagegrid.h"
#include "translator.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <memory>
#include <optional>

// What mosaigram-cli asks of its Qt Gui module. The tool itself links Qt Core alone, so that a
// run printing text starts as fast as any small Qt program; whatever needs Qt Gui (drawing a
// picture, lettering with a font) lives in a module beside it, loaded only by a run that asks
// for such output.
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

// A font asked for, from the options or the store: a family (empty: the default family) or a
// file, and the height in cells.
struct FontRequest {
    QString family;
    QString file;
    int rows = 16;

    bool operator==(const FontRequest &) const = default;
};

// What lettering a text with a font gave.
struct FontLettering {
    enum class Outcome {
        Drawn,
        FontUnusable,   // a family that is not installed, a file that is not a font
        NoFontDatabase, // the run has no QGuiApplication
        TextTooLong,
        GridTooLarge,
    };
    Outcome outcome = Outcome::Drawn;
    QString reason;   // one sentence, for FontUnusable and GridTooLarge
    FontRequest used; // when drawn: the font used, the default family named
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

    // The application a run that letters with a font needs: a QGuiApplication on the offscreen
    // platform (the font database lives there; nothing is shown), with Qt's own notes kept off
    // standard error.
    virtual std::unique_ptr<QCoreApplication> makeFontApplication(int &argc, char **argv) const = 0;

    // Letters the text into the grid with the font, as the block translator fills it.
    virtual FontLettering letterWithFont(const QString &text, const FontRequest &font,
                                         const LayoutOptions &layout, MessageGrid &grid) const = 0;

    // The installed font families; none without a QGuiApplication.
    virtual std::optional<QStringList> fontFamilies() const = 0;
};

#define GuiModule_iid "example.mosaigram.cli.GuiModule/2"
Q_DECLARE_INTERFACE(GuiModule, GuiModule_iid)
