#pragma once

#include <QFont>

// One font for every window. The windows have fixed layouts measured in pixels, so the font
// is set in pixels too (independent of the screen's dots per inch) and narrowed slightly so
// that every caption fits its place. Liberation Sans comes from Debian's fonts-liberation2;
// where it is missing Qt substitutes the nearest sans-serif font.
inline QFont programFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setStretch(94);
    return font;
}
