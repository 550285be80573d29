#include "glyphtable.h"

#include <array>
#include <string_view>

namespace
{

using Glyph = std::array<std::u16string_view, GlyphTable::Rows>;

// Index 0 is the space, 1 to 26 the letters A to Z.
constexpr std::array<Glyph, 27> glyphs = {{
    {u"0", u"0", u"0", u"0", u"0"},
    {u"111", u"101", u"111", u"101", u"101"},           // A
    {u"1110", u"1001", u"1110", u"1001", u"1110"},      // B
    {u"111", u"100", u"100", u"100", u"111"},           // C
    {u"1110", u"1001", u"1001", u"1001", u"1110"},      // D
    {u"111", u"100", u"111", u"100", u"111"},           // E
    {u"1111", u"1000", u"1111", u"1000", u"1000"},      // F
    {u"1111", u"1000", u"1011", u"1001", u"1111"},      // G
    {u"1001", u"1001", u"1111", u"1001", u"1001"},      // H
    {u"111", u"010", u"010", u"010", u"111"},           // I
    {u"1111", u"0010", u"0010", u"1010", u"0100"},      // J
    {u"1001", u"1010", u"1100", u"1010", u"1001"},      // K
    {u"100", u"100", u"100", u"100", u"111"},           // L
    {u"11011", u"10101", u"10101", u"10001", u"10001"}, // M
    {u"1001", u"1101", u"1011", u"1001", u"1001"},      // N
    {u"111", u"101", u"101", u"101", u"111"},           // O
    {u"111", u"101", u"111", u"100", u"100"},           // P
    {u"1111", u"1001", u"1001", u"1011", u"1111"},      // Q
    {u"111", u"101", u"111", u"110", u"101"},           // R
    {u"111", u"100", u"111", u"001", u"111"},           // S
    {u"111", u"010", u"010", u"010", u"010"},           // T
    {u"101", u"101", u"101", u"101", u"111"},           // U
    {u"101", u"101", u"101", u"101", u"010"},           // V
    {u"10001", u"10001", u"10101", u"10101", u"11011"}, // W
    {u"1001", u"1001", u"0110", u"1001", u"1001"},      // X
    {u"101", u"101", u"010", u"010", u"010"},           // Y
    {u"111", u"001", u"010", u"100", u"111"},           // Z
}};

const Glyph *glyphFor(char32_t code)
{
    if (code == 32)
        return &glyphs[0];
    if (code >= 65 && code <= 90)
        return &glyphs[code - 64];
    return nullptr;
}

} // namespace

QString GlyphTable::row(char32_t code, int row)
{
    const Glyph *glyph = glyphFor(code);
    if (glyph == nullptr || row < 0 || row >= Rows)
        return {};
    // The rows are static, so the string can share them instead of copying: drawing a letter
    // then allocates nothing.
    const std::u16string_view cells = (*glyph)[static_cast<size_t>(row)];
    return QString::fromRawData(reinterpret_cast<const QChar *>(cells.data()),
                                static_cast<qsizetype>(cells.size()));
}

int GlyphTable::width(char32_t code)
{
    const Glyph *glyph = glyphFor(code);
    return glyph == nullptr ? 0 : static_cast<int>(glyph->front().size());
}
