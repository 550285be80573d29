// The engine's Generate path with any text and any layout values: translateText, then
// ComputeResult. Checks the grid's invariants and that the result's counts add up.
//
// Input: four layout values, two emoticon picks and a flag (one byte each), then the text as
// UTF-16 code units, two bytes each, low byte first.

#include "fuzzsupport.h"

#include "emoticon.h"
#include "result.h"
#include "translator.h"

#include <QStringList>

#include <algorithm>

namespace
{

const QString CrLf = QStringLiteral("\r\n");

// The largest picture: 50 five-wide letters with blank columns between them and side margins,
// and 51 lines of seven rows with a blank row after each of the first 50.
constexpr int MaxGridWidth = 50 * 5 + 49 + 2;
constexpr int MaxGridHeight = 51 * 7 + 50;

// An emoticon pick: catalogue positions and numbers outside the catalogue.
int pick(FuzzInput &input)
{
    static const int picks[] = {1,
                                6,
                                20,
                                0,
                                21,
                                -1,
                                15,
                                17,
                                2,
                                19,
                                10,
                                3,
                                std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max()};
    return input.pick(picks);
}

// The grid's rows without their line breaks.
QStringList gridRows(const MessageGrid &grid, bool bottomMargin)
{
    QStringList rows = grid.GridText.split(CrLf);
    // Every row ends with CR LF except a bottom margin row at the very end.
    if (!bottomMargin) {
        FUZZ_CHECK(rows.last().isEmpty());
        rows.removeLast();
    }
    return rows;
}

void checkGrid(const QString &text, const LayoutOptions &options, const MessageGrid &grid)
{
    const QString &cells = grid.GridText;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QChar c = cells[i];
        FUZZ_CHECK(c == u'0' || c == u'1' || c == u'\r' || c == u'\n');
        if (c == u'\r')
            FUZZ_CHECK(i + 1 < cells.size() && cells[i + 1] == u'\n');
        if (c == u'\n')
            FUZZ_CHECK(i > 0 && cells[i - 1] == u'\r');
    }

    const bool sideMargins = options.showLeftSpace == 1;
    const bool topMargin = options.showTopSpace != 0;
    const bool bottomMargin = options.showTopSpace == 1;
    const bool blankRowBetween = options.spaceBetweenLine == 1;

    const qsizetype lineBreaks = cells.count(CrLf);
    FUZZ_CHECK(grid.GridHeight == lineBreaks + (bottomMargin ? 1 : 0));
    const QStringList rows = gridRows(grid, bottomMargin);
    FUZZ_CHECK(rows.size() == grid.GridHeight);

    qsizetype widest = 0;
    for (const QString &row : rows)
        widest = std::max(widest, row.size());
    FUZZ_CHECK(widest == grid.GridWidth);
    FUZZ_CHECK(grid.GridWidth <= MaxGridWidth);
    FUZZ_CHECK(grid.GridHeight <= MaxGridHeight);

    // Every text line has the same rows, and all rows of one line share its width.
    FUZZ_CHECK(grid.RowLines.size() == grid.GridHeight);
    FUZZ_CHECK(!grid.RowLines.isEmpty() && grid.RowLines.first() == 0);
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const qint32 step = grid.RowLines[r] - grid.RowLines[r - 1];
        FUZZ_CHECK(step == 0 || step == 1);
        if (step == 0)
            FUZZ_CHECK(rows[r].size() == rows[r - 1].size());
    }
    const qint32 lines = grid.RowLines.last() + 1;
    FUZZ_CHECK(lines <= text.count(u'\r') + text.count(u'\n') + 1);
    const int rowsPerLine = 5 + (topMargin ? 1 : 0) + (bottomMargin ? 1 : 0);
    FUZZ_CHECK(grid.GridHeight == lines * rowsPerLine + (blankRowBetween ? lines - 1 : 0));

    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (sideMargins)
            FUZZ_CHECK(!rows[r].isEmpty() && rows[r].front() == u'0' && rows[r].back() == u'0');
        const bool firstOfLine = r == 0 || grid.RowLines[r] != grid.RowLines[r - 1];
        if (topMargin && firstOfLine)
            FUZZ_CHECK(!rows[r].contains(u'1'));
    }

    FUZZ_CHECK(grid.Unrecognised.isEmpty() || grid.Unrecognised.startsWith(u'\''));
}

// The result written the plain way, cell by cell.
QString expectedResult(const QString &gridText, int backgroundPick, int foregroundPick)
{
    const auto code = [](int position) {
        return EmoticonCatalogue::isValidPosition(position) ? EmoticonCatalogue::at(position).code
                                                            : QString();
    };
    const QString background = code(backgroundPick);
    const QString foreground = code(foregroundPick);
    QString result;
    for (QChar cell : gridText)
        result += cell == u'0' ? background : cell == u'1' ? foreground : QString(cell);
    return result;
}

void checkResult(const MessageGrid &grid, int backgroundPick, int foregroundPick)
{
    const ResultSummary summary =
        ComputeResult(grid.GridText, grid.Unrecognised, backgroundPick, foregroundPick);
    FUZZ_CHECK(summary.ForegroundUsed == grid.GridText.count(u'1'));
    FUZZ_CHECK(summary.BackgroundUsed == grid.GridText.count(u'0'));
    FUZZ_CHECK(summary.TotalUsed == summary.ForegroundUsed + summary.BackgroundUsed);
    FUZZ_CHECK(summary.ResultLength == summary.ResultText.size());
    FUZZ_CHECK(summary.ResultText == expectedResult(grid.GridText, backgroundPick, foregroundPick));
    FUZZ_CHECK(summary.Verdict == fitForLength(summary.ResultLength));
    FUZZ_CHECK(!summary.AdviceText.isEmpty());
    FUZZ_CHECK(
        summary.UnrecognisedText ==
        (grid.Unrecognised.isEmpty() ? QStringLiteral("{none}") : grid.Unrecognised + u'\''));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    LayoutOptions options;
    options.showLeftSpace = fuzzLayoutValue(input);
    options.showTopSpace = fuzzLayoutValue(input);
    options.spaceBetweenLine = fuzzLayoutValue(input);
    options.extendedChars = fuzzLayoutValue(input);
    const int backgroundPick = pick(input);
    const int foregroundPick = pick(input);
    const bool convertLineBreaks = input.flag();
    QString text = input.utf16();
    if (convertLineBreaks)
        text = toCrLf(text);

    // Whatever the grid held before, a translation starts from an empty one.
    MessageGrid grid;
    grid.GridText = QStringLiteral("stale");
    grid.GridHeight = 9;
    grid.RowLines = {4};
    if (!translateText(text, options, grid)) {
        FUZZ_CHECK(characterCount(text) > MaxTextLength);
        FUZZ_CHECK(grid == MessageGrid{});
        return 0;
    }
    FUZZ_CHECK(characterCount(text) <= MaxTextLength);
    checkGrid(text, options, grid);
    checkResult(grid, backgroundPick, foregroundPick);
    return 0;
}
