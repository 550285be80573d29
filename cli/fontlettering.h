#pragma once

#include "guimodule.h"
#include "messagegrid.h"
#include "translator.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

// Lettering with a font: the part of the tool that needs Qt Gui's font database. The work is
// done by the tool's Qt Gui module, loaded only by a run that uses or lists a font, so a run
// with block letters stays on Qt Core alone.

// The application the run needs: a QCoreApplication, or, when a font is used, the module's
// QGuiApplication on the offscreen platform. Throws CliFailure when the module cannot be
// loaded.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv, bool fonts);

// Letters the text into the grid and returns the font used, the default family named. Throws
// CliFailure: a usage error naming a font that cannot be used, exit 1 with the reason for a
// text too long, a grid too large or a module that cannot be loaded.
FontRequest letterWithFont(const QString &text, const FontRequest &font,
                           const LayoutOptions &layout, MessageGrid &grid);

// The installed font families, one a line.
QString fontFamilyList();
