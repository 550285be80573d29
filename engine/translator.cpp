#include "translator.h"

#include "extendedglyphtable.h"
#include "glyphtable.h"

#include <QList>

#include <algorithm>
#include <array>
#include <limits>

namespace
{

constexpr char32_t CarriageReturn = 13;
constexpr char32_t LineFeed = 10;

// The widest line: at most a 5-wide glyph and a blank column per character, plus the two side
// margins.
constexpr qsizetype MaxLineWidth = 6 * MaxTextLength + 2;
// A guess at the grid's final size, reserved up front so that it rarely grows.
constexpr qsizetype GridCellsPerCharacter = 48;

// The text line being drawn: seven rows of cells, row 0 the top margin, rows 1 to 5 the glyph
// rows, row 6 the bottom margin. Every step adds the same number of cells to each row, so they
// share one width. Fixed arrays, because drawing is a few thousand single-cell writes; each row
// has room for a CR LF after its widest line so that it is written out in one piece.
class LineBuffer
{
public:
    static constexpr int Rows = 7;
    static constexpr int TopMarginRow = 0;
    static constexpr int BottomMarginRow = 6;

    qsizetype width() const { return m_width; }
    // The row's cells, followed by CR LF when asked.
    QStringView row(int r, bool lineBreakAfter)
    {
        QChar *cells = m_cells[static_cast<size_t>(r)].data();
        if (!lineBreakAfter)
            return {cells, m_width};
        cells[m_width] = u'\r';
        cells[m_width + 1] = u'\n';
        return {cells, m_width + 2};
    }

    void appendBlankColumn()
    {
        Q_ASSERT(m_width < MaxLineWidth);
        for (Row &row : m_cells)
            row[static_cast<size_t>(m_width)] = u'0';
        ++m_width;
    }

    void appendGlyph(char32_t c)
    {
        // The two fonts share no character: a code the letters lack is an extended one.
        const bool letter = GlyphTable::hasGlyph(c);
        const qsizetype glyphWidth = letter ? GlyphTable::width(c) : ExtendedGlyphTable::width(c);
        Q_ASSERT(m_width + glyphWidth <= MaxLineWidth);
        for (int r = 0; r < GlyphTable::Rows; ++r) {
            const QString cells = letter ? GlyphTable::row(c, r) : ExtendedGlyphTable::row(c, r);
            std::copy_n(cells.constData(), glyphWidth, end(r + 1));
        }
        std::fill_n(end(TopMarginRow), glyphWidth, QChar(u'0'));
        std::fill_n(end(BottomMarginRow), glyphWidth, QChar(u'0'));
        m_width += glyphWidth;
    }

    void clear() { m_width = 0; }

private:
    using Row = std::array<QChar, MaxLineWidth + 2>;

    QChar *end(int r) { return m_cells[static_cast<size_t>(r)].data() + m_width; }

    std::array<Row, Rows> m_cells;
    qsizetype m_width = 0;
};

class Translation
{
public:
    Translation(const LayoutOptions &options, MessageGrid &grid)
        : m_sideMargins(options.showLeftSpace == 1), m_topMargin(options.showTopSpace != 0),
          m_bottomMargin(options.showTopSpace == 1),
          m_blankRowBetweenLines(options.spaceBetweenLine == 1),
          m_extendedChars(options.extendedChars == 1), m_grid(grid)
    {
    }

    void run(const QList<uint> &characters)
    {
        m_grid.GridText.reserve(characters.size() * GridCellsPerCharacter + MaxLineWidth);
        for (qsizetype index = 0; index < characters.size(); ++index) {
            const char32_t c = QChar::toUpper(static_cast<char32_t>(characters[index]));
            if (c == CarriageReturn || c == LineFeed)
                lineBreak(c);
            else if (drawable(c))
                draw(c, index + 1);
            else
                addUnrecognised(c);
        }
        closeLine(false);
    }

private:
    bool drawable(char32_t c) const
    {
        return GlyphTable::hasGlyph(c) || (m_extendedChars && ExtendedGlyphTable::hasGlyph(c));
    }

    void draw(char32_t c, qsizetype position)
    {
        const bool leftMargin = (position == 1 || m_atLineStart) && m_sideMargins;
        const bool separator = !m_atLineStart && position > 1;
        if (leftMargin || separator)
            m_line.appendBlankColumn();
        m_atLineStart = false;
        m_line.appendGlyph(c);
    }

    void lineBreak(char32_t c)
    {
        if (m_breakMade && c == LineFeed) {
            m_breakMade = false;
            m_atLineStart = true;
            return;
        }
        closeLine(true);
        ++m_lineIndex;
        m_line.clear();
        m_breakMade = true;
        m_atLineStart = true;
    }

    void closeLine(bool atLineBreak)
    {
        if (m_sideMargins)
            m_line.appendBlankColumn();
        if (m_topMargin)
            writeRow(m_line.row(LineBuffer::TopMarginRow, true));

        const auto width = static_cast<qint32>(m_line.width());
        if (width > m_grid.GridWidth)
            m_grid.GridWidth = width;

        for (int r = 1; r <= GlyphTable::Rows; ++r)
            writeRow(m_line.row(r, true));
        if (m_bottomMargin)
            writeRow(m_line.row(LineBuffer::BottomMarginRow, atLineBreak));
        // The top margin row is all blank cells of the line's width: the blank row too.
        if (atLineBreak && m_blankRowBetweenLines)
            writeRow(m_line.row(LineBuffer::TopMarginRow, true));
    }

    void writeRow(QStringView row)
    {
        m_grid.GridText.append(row);
        m_grid.RowLines.append(m_lineIndex);
        ++m_grid.GridHeight;
    }

    void addUnrecognised(char32_t c)
    {
        m_grid.Unrecognised +=
            m_grid.Unrecognised.isEmpty() ? QStringLiteral("'") : QStringLiteral("', '");
        m_grid.Unrecognised += QString::fromUcs4(&c, 1);
    }

    const bool m_sideMargins;
    const bool m_topMargin;
    const bool m_bottomMargin;
    const bool m_blankRowBetweenLines;
    const bool m_extendedChars;
    MessageGrid &m_grid;
    LineBuffer m_line;
    bool m_breakMade = false;
    bool m_atLineStart = false;
    qint32 m_lineIndex = 0;
};

} // namespace

int characterCount(QStringView text)
{
    // A surrogate pair is one character; a lone surrogate counts one, as it reads as U+FFFD.
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            --count;
            ++i;
        }
    }
    return static_cast<int>(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
}

QString toCrLf(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.count(u'\n'));
    QChar previous;
    for (QChar c : text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            result += QStringLiteral("\r\n");
        } else {
            if (c == u'\n' && previous != u'\r')
                result += u'\r';
            result += c;
        }
        previous = c;
    }
    return result;
}

bool translateText(const QString &text, const LayoutOptions &options, MessageGrid &grid)
{
    grid.clear();
    if (characterCount(text) > MaxTextLength)
        return false;
    // Invalid surrogates come out as U+FFFD, so every entry is one whole character.
    const QList<uint> characters = text.toUcs4();
    Translation(options, grid).run(characters);
    return true;
}
