#pragma once

#include <QList>
#include <QString>

// The second block-letter font, drawn only when extended characters are chosen: the digits 0
// to 9, the common signs ! ? . , ' " - + = : ; ( ) / & # @ * < > % $ _ and the heart U+2665.
// Same design as the letters: five rows of "0"/"1" cells, 1 to 5 cells wide, no spacing of
// their own. No character here has a glyph among the letters, and the other way round.
class ExtendedGlyphTable
{
public:
    static constexpr int Rows = 5;
    static constexpr char32_t Heart = 0x2665;

    static bool hasGlyph(char32_t code);
    // Row 0..4 (top to bottom) of the glyph; empty for a code without a glyph here.
    static QString row(char32_t code, int row);
    // The glyph's width in cells; 0 for a code without a glyph here.
    static int width(char32_t code);
    // Every character of the table, in table order.
    static QList<char32_t> characters();
};
