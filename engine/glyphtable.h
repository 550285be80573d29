#pragma once

#include <QString>

// The block-letter font: the space and the capitals A to Z, five rows of "0"/"1" cells each.
// Every other character code has empty rows.
class GlyphTable
{
public:
    static constexpr int Rows = 5;

    // Whether the code is one of the 27 drawable ones (32 and 65 to 90).
    static bool hasGlyph(char32_t code) { return code == 32 || (code >= 65 && code <= 90); }
    // Row 0..4 (top to bottom) of the glyph; empty for a code without a glyph.
    static QString row(char32_t code, int row);
    // The glyph's width in cells (the length of its rows); 0 for a code without a glyph.
    static int width(char32_t code);
};
