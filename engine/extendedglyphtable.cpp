#include "extendedglyphtable.h"

#include <QList>

#include <array>
#include <string_view>

namespace
{

struct Glyph {
    char32_t code;
    std::array<std::u16string_view, ExtendedGlyphTable::Rows> rows;
};

// Digits that a letter of the same width would resemble (0 and O or D, 2 and Z, 5 and S, 8 and
// B) are four cells wide with rounded corners, so they read as digits among square letters.
constexpr std::array<Glyph, 34> glyphs = {{
    {U'0', {u"0110", u"1001", u"1011", u"1101", u"0110"}},
    {U'1', {u"010", u"110", u"010", u"010", u"111"}},
    {U'2', {u"0110", u"1001", u"0010", u"0100", u"1111"}},
    {U'3', {u"1110", u"0001", u"0110", u"0001", u"1110"}},
    {U'4', {u"0010", u"0110", u"1010", u"1111", u"0010"}},
    {U'5', {u"1111", u"1000", u"1110", u"0001", u"1110"}},
    {U'6', {u"0111", u"1000", u"1110", u"1001", u"0110"}},
    {U'7', {u"1111", u"0001", u"0010", u"0100", u"0100"}},
    {U'8', {u"0110", u"1001", u"0110", u"1001", u"0110"}},
    {U'9', {u"0110", u"1001", u"0111", u"0001", u"1110"}},
    {U'!', {u"1", u"1", u"1", u"0", u"1"}},
    {U'?', {u"111", u"001", u"011", u"000", u"010"}},
    {U'.', {u"0", u"0", u"0", u"0", u"1"}},
    {U',', {u"00", u"00", u"00", u"01", u"10"}},
    {U'\'', {u"1", u"1", u"0", u"0", u"0"}},
    {U'"', {u"101", u"101", u"000", u"000", u"000"}},
    {U'-', {u"000", u"000", u"111", u"000", u"000"}},
    {U'+', {u"000", u"010", u"111", u"010", u"000"}},
    {U'=', {u"000", u"111", u"000", u"111", u"000"}},
    {U':', {u"0", u"1", u"0", u"1", u"0"}},
    {U';', {u"00", u"01", u"00", u"01", u"10"}},
    {U'(', {u"01", u"10", u"10", u"10", u"01"}},
    {U')', {u"10", u"01", u"01", u"01", u"10"}},
    {U'/', {u"001", u"001", u"010", u"100", u"100"}},
    {U'&', {u"01000", u"10100", u"01101", u"10010", u"01101"}},
    {U'#', {u"01010", u"11111", u"01010", u"11111", u"01010"}},
    {U'@', {u"01110", u"10001", u"10111", u"10110", u"01111"}},
    {U'*', {u"00100", u"10101", u"01110", u"10101", u"00100"}},
    {U'<', {u"001", u"010", u"100", u"010", u"001"}},
    {U'>', {u"100", u"010", u"001", u"010", u"100"}},
    {U'%', {u"11001", u"11010", u"00100", u"01011", u"10011"}},
    {U'$', {u"01111", u"10100", u"01110", u"00101", u"11110"}},
    {U'_', {u"000", u"000", u"000", u"000", u"111"}},
    {ExtendedGlyphTable::Heart, {u"01010", u"11111", u"11111", u"01110", u"00100"}},
}};

// Where each ASCII code's glyph stands in the table, -1 for none; the heart is the one glyph
// beyond ASCII and stands last. A direct lookup keeps a line of signs as quick as letters.
constexpr std::array<int, 128> asciiIndex = [] {
    std::array<int, 128> index{};
    index.fill(-1);
    for (size_t i = 0; i + 1 < glyphs.size(); ++i)
        index[glyphs[i].code] = static_cast<int>(i);
    return index;
}();
static_assert(glyphs.back().code == ExtendedGlyphTable::Heart);

const Glyph *glyphFor(char32_t code)
{
    if (code < asciiIndex.size()) {
        const int i = asciiIndex[code];
        return i < 0 ? nullptr : &glyphs[static_cast<size_t>(i)];
    }
    return code == ExtendedGlyphTable::Heart ? &glyphs.back() : nullptr;
}

} // namespace

bool ExtendedGlyphTable::hasGlyph(char32_t code)
{
    return glyphFor(code) != nullptr;
}

QString ExtendedGlyphTable::row(char32_t code, int row)
{
    const Glyph *glyph = glyphFor(code);
    if (glyph == nullptr || row < 0 || row >= Rows)
        return {};
    // Shares the static row, as the letters' table does.
    const std::u16string_view cells = glyph->rows[static_cast<size_t>(row)];
    return QString::fromRawData(reinterpret_cast<const QChar *>(cells.data()),
                                static_cast<qsizetype>(cells.size()));
}

int ExtendedGlyphTable::width(char32_t code)
{
    const Glyph *glyph = glyphFor(code);
    return glyph == nullptr ? 0 : static_cast<int>(glyph->rows.front().size());
}

QList<char32_t> ExtendedGlyphTable::characters()
{
    QList<char32_t> codes;
    for (const Glyph &glyph : glyphs)
        codes << glyph.code;
    return codes;
}
