#pragma once

#include "messagegrid.h"
#include "translator.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

// Lettering with a font: the one part of the tool that needs Qt Gui's font database. Nothing
// else of the tool includes the lettering library, so this file alone decides what the text
// path loads; the interface is Qt Core only.

// A font asked for, from the options or the store: a family (empty: the default family) or a
// file, and the height in cells.
struct FontRequest {
    QString family;
    QString file;
    int rows = 16;

    bool operator==(const FontRequest &) const = default;
};

// The application the run needs: a QCoreApplication, or, when a font is used, a
// QGuiApplication on the offscreen platform (the font database lives there; nothing is shown).
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv, bool fonts);

// Letters the text into the grid and returns the font used, the default family named. Throws
// CliFailure: a usage error naming a font that cannot be used, exit 1 with the reason for a
// text too long or a grid too large.
FontRequest letterWithFont(const QString &text, const FontRequest &font,
                           const LayoutOptions &layout, MessageGrid &grid);

// The installed font families, one a line.
QString fontFamilyList();
