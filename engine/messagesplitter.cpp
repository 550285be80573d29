#include "messagesplitter.h"

#include <compare>
#include <limits>
#include <utility>

const char *const LimitTooSmallText =
    QT_TRANSLATE_NOOP("MessageSplit", "A limit of %1 characters is too small for a message: it "
                                      "must be at least %2.");
const char *const RowTooLongText =
    QT_TRANSLATE_NOOP("MessageSplit", "A row of text line %1 is %2 characters long, over the "
                                      "limit of %3 characters for one message: no split can "
                                      "make it fit.");

namespace
{

// The smallest limit: room for the CR LF that ends a classic picture even where its last row
// has no cells.
constexpr int SmallestLimit = SmallestMessageLimit;

// The cost of a way to cut: messages first, then cuts between letter rows, then other cuts
// inside a text line.
struct Cost {
    int parts = 0;
    int letterCuts = 0;
    int lineCuts = 0;

    auto operator<=>(const Cost &) const = default;
};

constexpr Cost Unreachable{std::numeric_limits<int>::max(), 0, 0};

// Where a cut falls, as rule 2 tells them apart.
enum class CutKind { BetweenLines, InsideLine, BetweenLetterRows };

// Rows [first, end) of the picture as candidate parts. Positions are cut positions: position c
// lies between rows c - 1 and c; 0 and the row count are the picture's ends.
class Splitter
{
public:
    Splitter(const StyledPicture &picture, int limit, LengthCounting counting)
        : m_picture(picture), m_rows(static_cast<int>(picture.rows.size())), m_limit(limit),
          m_breakLength(messageLength(picture.lineBreak(), counting)),
          m_finalLength(picture.finalBreak ? m_breakLength : 0),
          m_lineOf(picture.rowLines.size() == picture.rows.size() ? picture.rowLines
                                                                  : QList<qint32>(m_rows, 0)),
          m_filled(picture.filledRows.size() == picture.rows.size() ? picture.filledRows
                                                                    : QList<bool>(m_rows, true))
    {
        m_lengthBefore.resize(m_rows + 1);
        m_nextWithCells.resize(m_rows + 1);
        m_previousWithCellsEnd.resize(m_rows + 1);
        for (int r = 0; r < m_rows; ++r) {
            m_lengthBefore[r + 1] = m_lengthBefore[r] + messageLength(picture.rows[r], counting);
            m_previousWithCellsEnd[r + 1] = isEmpty(r) ? m_previousWithCellsEnd[r] : r + 1;
        }
        m_nextWithCells[m_rows] = m_rows;
        for (int r = m_rows - 1; r >= 0; --r)
            m_nextWithCells[r] = isEmpty(r) ? m_nextWithCells[r + 1] : r;
    }

    MessageSplit run()
    {
        MessageSplit split;
        if (m_limit < SmallestLimit) {
            split.limit = m_limit;
            split.error = QString::fromUtf8(LimitTooSmallText).arg(m_limit).arg(SmallestLimit);
            return split;
        }
        if (m_rows == 0)
            return split;
        if (const int row = firstRowOverLimit(); row >= 0) {
            split.rowLength = static_cast<int>(length(row, row + 1, false));
            split.limit = m_limit;
            split.textLine = m_lineOf[row] + 1;
            split.error = QString::fromUtf8(RowTooLongText)
                              .arg(split.textLine)
                              .arg(split.rowLength)
                              .arg(m_limit);
            return split;
        }
        // Checked first because the search below would rather send nothing than a picture
        // whose rows are all empty, which rule 3 keeps whole when it fits.
        if (length(0, m_rows, false) <= m_limit) {
            split.parts.append(m_picture.text());
            return split;
        }
        const QList<int> ends = allowedCuts() << m_rows;
        const QList<int> next = bestCuts(ends);
        for (int first = 0; first < m_rows; first = next[first]) {
            const auto [from, to] = keptRows(first, next[first]);
            if (from < to)
                split.parts.append(partText(from, to));
        }
        return split;
    }

private:
    bool isEmpty(int row) const { return m_picture.rows[row].isEmpty(); }

    // The rows a part [first, end) keeps: empty rows next to a cut are dropped.
    std::pair<int, int> keptRows(int first, int end) const
    {
        const int from = first > 0 ? m_nextWithCells[first] : first;
        const int to = end < m_rows ? m_previousWithCellsEnd[end] : end;
        return from < to ? std::pair{from, to} : std::pair{from, from};
    }

    // The length of the part [first, end); with trimmed set, after dropping empty rows at cuts.
    qint64 length(int first, int end, bool trimmed = true) const
    {
        const auto [from, to] = trimmed ? keptRows(first, end) : std::pair{first, end};
        if (from >= to)
            return 0;
        return m_lengthBefore[to] - m_lengthBefore[from] + qint64(m_breakLength) * (to - from - 1) +
               (to == m_rows ? m_finalLength : 0);
    }

    QString partText(int from, int to) const
    {
        QString text = m_picture.rows.mid(from, to - from).join(m_picture.lineBreak());
        if (to == m_rows && m_picture.finalBreak)
            text += m_picture.lineBreak();
        return text;
    }

    int firstRowOverLimit() const
    {
        for (int r = 0; r < m_rows; ++r) {
            if (!isEmpty(r) && length(r, r + 1, false) > m_limit)
                return r;
        }
        return -1;
    }

    bool isLineCut(int cut) const { return m_lineOf[cut - 1] != m_lineOf[cut]; }

    // Every position a cut may fall at (rule 2), with its kind; the ends of the picture are
    // not among them.
    QList<int> allowedCuts()
    {
        QList<int> cuts;
        m_kind = QList<CutKind>(m_rows + 1, CutKind::BetweenLines);
        int lineStart = 0;
        for (int end = 1; end <= m_rows; ++end) {
            if (end < m_rows && !isLineCut(end))
                continue;
            if (length(lineStart, end) > m_limit)
                addCutsInside(lineStart, end, cuts);
            if (end < m_rows)
                cuts.append(end);
            lineStart = end;
        }
        return cuts;
    }

    // The cuts inside the text line [first, end), which is too long for one part.
    void addCutsInside(int first, int end, QList<int> &cuts)
    {
        int lettersFrom = first;
        while (lettersFrom < end && !m_filled[lettersFrom])
            ++lettersFrom;
        int lettersTo = end;
        while (lettersTo > lettersFrom && !m_filled[lettersTo - 1])
            --lettersTo;
        const bool lettersFit = length(lettersFrom, lettersTo) <= m_limit;
        for (int cut = first + 1; cut < end; ++cut) {
            const bool betweenLetters = cut > lettersFrom && cut < lettersTo;
            if (betweenLetters && lettersFit)
                continue;
            m_kind[cut] = betweenLetters ? CutKind::BetweenLetterRows : CutKind::InsideLine;
            cuts.append(cut);
        }
    }

    // What ending a part at this position adds to the cost of the rest.
    Cost costOfCut(int end) const
    {
        switch (end < m_rows ? m_kind[end] : CutKind::BetweenLines) {
        case CutKind::BetweenLetterRows:
            return {0, 1, 0};
        case CutKind::InsideLine:
            return {0, 0, 1};
        case CutKind::BetweenLines:
            break;
        }
        return {};
    }

    // For every start of a part (0 or an allowed cut), where the part should end so that the
    // rest of the picture is cut at the least cost. Parts grow with their end, so the search
    // from one start stops at the first end that is too long.
    QList<int> bestCuts(const QList<int> &ends) const
    {
        QList<Cost> cost(m_rows + 1, Unreachable);
        QList<int> next(m_rows + 1, m_rows);
        cost[m_rows] = {};
        for (qsizetype s = ends.size() - 2; s >= -1; --s) {
            const int first = s >= 0 ? ends[s] : 0;
            for (qsizetype e = s + 1; e < ends.size(); ++e) {
                const int end = ends[e];
                if (length(first, end) > m_limit)
                    break;
                if (cost[end] == Unreachable)
                    continue;
                const auto [from, to] = keptRows(first, end);
                const Cost cut = costOfCut(end);
                const Cost candidate{cost[end].parts + (from < to ? 1 : 0),
                                     cost[end].letterCuts + cut.letterCuts,
                                     cost[end].lineCuts + cut.lineCuts};
                if (candidate <= cost[first]) {
                    cost[first] = candidate;
                    next[first] = end;
                }
            }
        }
        return next;
    }

    const StyledPicture &m_picture;
    const int m_rows;
    const int m_limit;
    const int m_breakLength;
    const int m_finalLength;
    const QList<qint32> m_lineOf;      // the text line of each row; all one line when not known
    const QList<bool> m_filled;        // whether each row has a filled cell
    QList<qint64> m_lengthBefore;      // total length of rows [0, r)
    QList<int> m_nextWithCells;        // the first non-empty row at or after r, or the row count
    QList<int> m_previousWithCellsEnd; // one past the last non-empty row before r, or 0
    QList<CutKind> m_kind;             // the kind of each allowed cut position
};

} // namespace

MessageSplit splitIntoMessages(const StyledPicture &picture, int limit, LengthCounting counting)
{
    return Splitter(picture, limit, counting).run();
}

MessageSplit splitIntoMessages(const StyledPicture &picture, const ChatTarget &chat)
{
    return splitIntoMessages(picture, chat.limit, chat.counting);
}

MessageSplit splitIntoMessages(const MessageGrid &grid, const CellTexts &cells,
                               const ChatTarget &chat)
{
    return splitIntoMessages(stylePicture(grid, cells, chat.lineBreaks), chat);
}
