#pragma once

#include <QFont>

// One font for every window. The windows have fixed layouts measured in pixels, so the font
// is set in pixels too (independent of the screen's dots per inch) and narrowed slightly so
// that every caption fits its place. Liberation Sans (and the About logo's DejaVu Sans Bold)
// are compiled into the program and registered by the first call, so every machine draws the
// windows with the same font files, whatever fonts it has installed.
QFont programFont();

// Registers the bundled fonts with Qt once; programFont() calls it.
void loadProgramFonts();
