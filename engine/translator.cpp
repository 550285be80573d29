#include "translator.h"

#include "glyphtable.h"

#include <QList>

#include <array>

namespace {

constexpr char32_t CarriageReturn = 13;
constexpr char32_t LineFeed = 10;

// Row 0 is the top margin, rows 1 to 5 the glyph rows, row 6 the bottom margin.
constexpr int BufferRows = 7;
constexpr int TopMarginRow = 0;
constexpr int BottomMarginRow = 6;
constexpr int MiddleGlyphRow = 3;

const QString CrLf = QStringLiteral("\r\n");

class Translation
{
public:
    Translation(const LayoutOptions &options, MessageGrid &grid)
        : m_sideMargins(options.showLeftSpace == 1),
          m_topMargin(options.showTopSpace != 0),
          m_bottomMargin(options.showTopSpace == 1),
          m_blankRowBetweenLines(options.spaceBetweenLine == 1),
          m_grid(grid)
    {
    }

    void run(const QList<uint> &characters)
    {
        for (qsizetype index = 0; index < characters.size(); ++index) {
            const char32_t c = QChar::toUpper(static_cast<char32_t>(characters[index]));
            if (c == CarriageReturn || c == LineFeed)
                lineBreak(c);
            else if (GlyphTable::hasGlyph(c))
                draw(c, index + 1);
            else
                addUnrecognised(c);
        }
        closeLine(false);
    }

private:
    void appendToAllRows(const QString &cells)
    {
        for (QString &row : m_rows)
            row += cells;
    }

    void draw(char32_t c, qsizetype position)
    {
        const bool leftMargin = (position == 1 || m_atLineStart) && m_sideMargins;
        const bool separator = !m_atLineStart && position > 1;
        if (leftMargin || separator)
            appendToAllRows(QStringLiteral("0"));
        m_atLineStart = false;

        for (int r = 0; r < GlyphTable::Rows; ++r) {
            for (QChar cell : GlyphTable::row(c, r))
                m_rows[static_cast<size_t>(r + 1)] += (cell == u'1') ? u'1' : u'0';
        }
        const QString blank(GlyphTable::width(c), u'0');
        m_rows[TopMarginRow] += blank;
        m_rows[BottomMarginRow] += blank;
    }

    void lineBreak(char32_t c)
    {
        if (m_breakMade && c == LineFeed) {
            m_breakMade = false;
            m_atLineStart = true;
            return;
        }
        closeLine(true);
        for (QString &row : m_rows)
            row.clear();
        m_breakMade = true;
        m_atLineStart = true;
    }

    void closeLine(bool atLineBreak)
    {
        if (m_sideMargins)
            appendToAllRows(QStringLiteral("0"));
        if (m_topMargin)
            writeRow(m_rows[TopMarginRow], true);

        const qint32 width = static_cast<qint32>(m_rows[MiddleGlyphRow].size());
        if (width > m_grid.GridWidth)
            m_grid.GridWidth = width;

        for (int r = 1; r <= GlyphTable::Rows; ++r)
            writeRow(m_rows[static_cast<size_t>(r)], true);
        if (m_bottomMargin)
            writeRow(m_rows[BottomMarginRow], atLineBreak);
        if (atLineBreak && m_blankRowBetweenLines)
            writeRow(QString(width, u'0'), true);
    }

    void writeRow(const QString &row, bool lineBreakAfter)
    {
        m_grid.GridText += row;
        if (lineBreakAfter)
            m_grid.GridText += CrLf;
        ++m_grid.GridHeight;
    }

    void addUnrecognised(char32_t c)
    {
        m_grid.Unrecognised += m_grid.Unrecognised.isEmpty() ? QStringLiteral("'")
                                                             : QStringLiteral("', '");
        m_grid.Unrecognised += QString::fromUcs4(&c, 1);
    }

    const bool m_sideMargins;
    const bool m_topMargin;
    const bool m_bottomMargin;
    const bool m_blankRowBetweenLines;
    MessageGrid &m_grid;
    std::array<QString, BufferRows> m_rows;
    bool m_breakMade = false;
    bool m_atLineStart = false;
};

} // namespace

int characterCount(const QString &text)
{
    return static_cast<int>(text.toUcs4().size());
}

QString toCrLf(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.count(u'\n'));
    QChar previous;
    for (QChar c : text) {
        if (c == u'\n' && previous != u'\r')
            result += u'\r';
        result += c;
        previous = c;
    }
    return result;
}

bool translateText(const QString &text, const LayoutOptions &options, MessageGrid &grid)
{
    grid.clear();
    // Invalid surrogates come out as U+FFFD, so every entry is one whole character.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() > MaxTextLength)
        return false;
    Translation(options, grid).run(characters);
    return true;
}
