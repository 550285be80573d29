/*
 * Draws every glyph of the letter table and the extended table as enlarged cell grids in one
 * image, and saves it once as glyphs-8x. The space and A to Z form the first section and the
 * extended characters the second, each starting a fresh row of slots. Below them, sample texts
 * laid out by translateText with extended characters on are drawn line by line. glyphRows picks
 * the table for each code, and drawCells paints the "0"/"1" rows it returns.
 */
#include "screenshots.h"

#include "extendedglyphtable.h"
#include "glyphtable.h"
#include "translator.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace
{

constexpr int Scale = 8;
constexpr int Columns = 12;
// Slot width leaves room for six cells plus 16 pixels, and each glyph is centred in it by its real
// width; the height adds room for the caption under the cells.
constexpr int SlotWidth = 6 * Scale + 16;
constexpr int SlotHeight = GlyphTable::Rows * Scale + 28;
const QColor Filled(32, 32, 32);
const QColor Empty(228, 228, 228);

// Draws rows of "0"/"1" cells with their top-left corner at origin.
void drawCells(QPainter &painter, QPoint origin, const QStringList &rows)
{
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) {
            const QRect cell(origin.x() + x * Scale, origin.y() + y * Scale, Scale, Scale);
            painter.fillRect(cell, rows[y][x] == u'1' ? Filled : Empty);
        }
    }
}

QStringList glyphRows(char32_t code)
{
    QStringList rows;
    // A code in the basic table is read from it; any other code is read from the extended table,
    // always GlyphTable::Rows rows.
    for (int r = 0; r < GlyphTable::Rows; ++r)
        rows << (GlyphTable::hasGlyph(code) ? GlyphTable::row(code, r)
                                            : ExtendedGlyphTable::row(code, r));
    return rows;
}

// The program font has no heart, so that one is named.
QString caption(char32_t code)
{
    if (code == U' ')
        return QStringLiteral("space");
    if (code == ExtendedGlyphTable::Heart)
        return QStringLiteral("heart");
    return QString::fromUcs4(&code, 1);
}

// Texts where a digit or sign stands beside the letter it could be taken for.
const QStringList Samples = {
    QStringLiteral("HAPPY 2027!"),
    QStringLiteral("I \u2665 U"),
    QStringLiteral("10:30"),
    QStringLiteral("0O0D 1I1 5S5 8B8 2Z2"),
    QStringLiteral("GG! OK? 100%"),
    QStringLiteral("A+B=C; (X) <Y> #1"),
    QStringLiteral("MAIL@HOME.COM"),
    QStringLiteral("$5 & 6896* 7-J_4/3 Z%"),
    QStringLiteral("\"HI,\" SHE SAID'"),
};

// Every glyph of both fonts, letters first, enlarged 8 times with its empty cells shaded, and
// below them a few texts drawn with extended characters on, to judge the glyphs side by side.
void shootGlyphTable(ShotContext &shots)
{
    QList<char32_t> codes{U' '};
    for (char32_t letter = U'A'; letter <= U'Z'; ++letter)
        codes << letter;
    const qsizetype letterCount = codes.size();
    codes << ExtendedGlyphTable::characters();

    const auto slotRows = [](qsizetype count) {
        // Ceiling division: 27 codes (the space plus A to Z) over 12 columns give 3 slot rows.
        return static_cast<int>((count + Columns - 1) / Columns);
    };
    const int tableRows = slotRows(letterCount) + slotRows(codes.size() - letterCount);
    constexpr int SampleHeight = (GlyphTable::Rows + 2) * Scale;

    LayoutOptions extended;
    extended.extendedChars = 1;
    QList<MessageGrid> samples;
    int imageWidth = Columns * SlotWidth;
    for (const QString &text : Samples) {
        translateText(text, extended, samples.emplace_back());
        // A sample wider than the glyph table widens the whole image, so its line is not cut off.
        imageWidth = std::max(imageWidth, samples.back().GridWidth * Scale);
    }

    // The extra 16 pixels give an 8-pixel margin on each side and at the top.
    QImage image(imageWidth + 16,
                 tableRows * SlotHeight + 16 + static_cast<int>(Samples.size()) * SampleHeight,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);

    int top = 8;
    const auto drawSection = [&](qsizetype first, qsizetype last) {
        for (qsizetype i = first; i < last; ++i) {
            // The index restarts at zero for each section, so the extended characters begin at the
            // left of a new row instead of following Z.
            const int index = static_cast<int>(i - first);
            const QPoint slot(8 + (index % Columns) * SlotWidth,
                              top + (index / Columns) * SlotHeight);
            const QStringList rows = glyphRows(codes[i]);
            const int width = static_cast<int>(rows.front().size()) * Scale;
            drawCells(painter, slot + QPoint((SlotWidth - width) / 2, 4), rows);
            painter.drawText(
                QRect(slot.x(), slot.y() + GlyphTable::Rows * Scale + 6, SlotWidth, 18),
                Qt::AlignHCenter | Qt::AlignTop, caption(codes[i]));
        }
        // Moves the next section down by the slot rows this one used.
        top += slotRows(last - first) * SlotHeight;
    };
    drawSection(0, letterCount);
    drawSection(letterCount, codes.size());

    for (const MessageGrid &grid : samples) {
        // GridText lines are split at CRLF into the rows drawCells expects.
        drawCells(painter, QPoint(8, top + Scale), grid.GridText.split(QStringLiteral("\r\n")));
        top += SampleHeight;
    }
    painter.end();
    shots.saveImage(image, QStringLiteral("glyphs-8x"));
}

const bool registered = registerScene("glyphs", shootGlyphTable);

} // namespace
