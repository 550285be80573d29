// Sharing a picture: stylePicture writes a grid in a style, splitIntoMessages cuts it to a
// chat's limit. Checks that every part is whole rows of the picture, in order, within the
// limit as the chat counts, leaving out only empty rows at the cuts; that no part ends inside
// a text line's letter rows while a split with whole letters and as few parts exists; or, when
// no split can work, that the error names a row that is longer than the limit.
//
// Input: a byte for the grid's source (a translated text, a preset or raw cells), the cell
// texts, a byte for the line breaks (bit 0) and the counting (bit 1), the limit, then what the
// source takes; the functions below say which bytes each part reads.

#include "fuzzsupport.h"

#include "chattarget.h"
#include "emoticon.h"
#include "messagesplitter.h"
#include "presets.h"
#include "result.h"
#include "sharestyle.h"
#include "translator.h"

#include <QStringList>

#include <algorithm>

namespace
{

// Four layout values, then the text as UTF-16 code units.
MessageGrid translatedGrid(FuzzInput &input)
{
    LayoutOptions options;
    options.showLeftSpace = fuzzLayoutValue(input);
    options.showTopSpace = fuzzLayoutValue(input);
    options.spaceBetweenLine = fuzzLayoutValue(input);
    options.extendedChars = fuzzLayoutValue(input);
    MessageGrid grid;
    translateText(toCrLf(input.utf16(MaxTextLength)), options, grid);
    return grid;
}

MessageGrid presetGrid(FuzzInput &input)
{
    const Preset &preset =
        PresetTable::slot(PresetTable::FirstPreset + input.byte() % PresetTable::LastPreset);
    MessageGrid grid;
    loadPreset(grid, preset.PresetRows, preset.PresetBG, preset.PresetFG, preset.PresetWidth,
               preset.PresetHeight);
    return grid;
}

// A grid no translation makes: a height byte (0 for the number of rows), a byte for how the
// text line of each row is told, then one byte a cell: its low seven bits choose the cell, and
// on a CR LF the high bit starts a new text line. The row lines may not match the rows.
MessageGrid rawGrid(FuzzInput &input)
{
    static const QString cells[] = {QStringLiteral("0"),         QStringLiteral("1"),
                                    QStringLiteral("\r\n"),      QStringLiteral("\r"),
                                    QStringLiteral("\n"),        QStringLiteral("x"),
                                    QStringLiteral("\U0001F600")};
    MessageGrid grid;
    const int height = input.byte();
    const uint8_t lines = input.byte();
    const QByteArray bytes = input.rest();
    QList<qint32> rowLines{0};
    for (char byte : bytes) {
        const QString &cell = cells[(static_cast<uint8_t>(byte) & 0x7f) % std::size(cells)];
        grid.GridText += cell;
        if (cell == QStringLiteral("\r\n"))
            rowLines << rowLines.last() + ((static_cast<uint8_t>(byte) & 0x80) ? 1 : 0);
    }
    grid.GridHeight = height != 0 ? height : static_cast<qint32>(rowLines.size());
    switch (lines % 3) {
    case 0:
        grid.RowLines = rowLines;
        break;
    case 1:
        grid.RowLines = QList<qint32>(rowLines.size() + 1, 0);
        break;
    default:
        break;
    }
    return grid;
}

// A style byte; for the custom style two texts, each a length byte and that many UTF-16 code
// units, else two catalogue positions (0 and 21 lie outside the catalogue).
CellTexts cellTexts(FuzzInput &input)
{
    const uint8_t style = input.byte();
    if (style % 4 == 3) {
        CellTexts cells;
        cells.foreground = input.utf16(input.byte() % 9);
        cells.background = input.utf16(input.byte() % 9);
        return cells;
    }
    const int foreground = input.byte() % (EmoticonCatalogue::Count + 2);
    const int background = input.byte() % (EmoticonCatalogue::Count + 2);
    return catalogueCellTexts(static_cast<ShareStyle>(style % 3), foreground, background);
}

// A byte for the kind of limit: a built-in chat's (one byte), a custom one (two bytes), any
// small one (one byte), or the smallest the splitter takes and the two below it it refuses
// (one byte).
int limit(FuzzInput &input)
{
    switch (input.byte() % 4) {
    case 0:
        return input.pick({400, 1100, 2000, 4000, 4096, 500});
    case 1:
        return ChatTargets::MinCustomLimit +
               input.word() % (ChatTargets::MaxCustomLimit - ChatTargets::MinCustomLimit + 1);
    case 2:
        return 2 + input.byte();
    default:
        return input.pick({2, 1, 0});
    }
}

// The length of rows [from, to) joined as the picture joins them, each row and line break
// counted on its own: never less than the joined text counts (a row ending in CR before an LF
// is one grapheme cluster fewer), as the splitter counts.
qsizetype joinedLength(const StyledPicture &picture, qsizetype from, qsizetype to,
                       LengthCounting counting = LengthCounting::Utf16Units)
{
    qsizetype length = 0;
    for (qsizetype r = from; r < to; ++r)
        length += messageLength(picture.rows[r], counting);
    const int lineBreak = messageLength(picture.lineBreak(), counting);
    length += lineBreak * (to - from - 1);
    if (to == picture.rows.size() && picture.finalBreak)
        length += lineBreak;
    return length;
}

QString joined(const StyledPicture &picture, qsizetype from, qsizetype to)
{
    QString text = picture.rows.mid(from, to - from).join(picture.lineBreak());
    if (to == picture.rows.size() && picture.finalBreak)
        text += picture.lineBreak();
    return text;
}

// Where a part of the given length that starts at a row ends: each further row makes a part
// longer.
qsizetype endOfPart(const StyledPicture &picture, qsizetype from, qsizetype length)
{
    qsizetype to = from + 1;
    while (to < picture.rows.size() && joinedLength(picture, from, to) < length)
        ++to;
    return to;
}

void checkError(const StyledPicture &picture, int limit, LengthCounting counting,
                const MessageSplit &split)
{
    FUZZ_CHECK(split.parts.isEmpty());
    FUZZ_CHECK(split.limit == limit);
    if (limit < 2) {
        FUZZ_CHECK(split.rowLength == 0);
        return;
    }
    FUZZ_CHECK(split.rowLength > limit);
    // The first row that is longer than the limit on its own.
    for (qsizetype r = 0; r < picture.rows.size(); ++r) {
        if (!picture.rows[r].isEmpty() && joinedLength(picture, r, r + 1, counting) > limit) {
            FUZZ_CHECK(split.rowLength == joinedLength(picture, r, r + 1, counting));
            FUZZ_CHECK(split.textLine == picture.rowLines[r] + 1);
            return;
        }
    }
    fuzzCheckFailed("an error names a row over the limit", __FILE__, __LINE__);
}

// The rows of the picture's text lines (runs of rows with the same line) and of each line's
// letters: from its first to its last row with a filled cell.
struct Lines {
    QList<qsizetype> lineFirst;    // for each row, the first row of its line
    QList<qsizetype> lineEnd;      // for each row, one past the last row of its line
    QList<qsizetype> lettersFirst; // for each row, its line's first letter row
    QList<qsizetype> lettersEnd;   // for each row, one past its line's last letter row

    explicit Lines(const StyledPicture &picture)
    {
        const qsizetype rows = picture.rows.size();
        lineFirst.resize(rows);
        lineEnd.resize(rows);
        lettersFirst.resize(rows);
        lettersEnd.resize(rows);
        for (qsizetype first = 0; first < rows;) {
            qsizetype end = first + 1;
            while (end < rows && picture.rowLines[end] == picture.rowLines[first])
                ++end;
            qsizetype letters = first;
            while (letters < end && !picture.filledRows[letters])
                ++letters;
            qsizetype lettersTo = end;
            while (lettersTo > letters && !picture.filledRows[lettersTo - 1])
                --lettersTo;
            for (qsizetype r = first; r < end; ++r) {
                lineFirst[r] = first;
                lineEnd[r] = end;
                lettersFirst[r] = letters;
                lettersEnd[r] = lettersTo;
            }
            first = end;
        }
    }

    // Whether a cut between rows last (the last row of one part) and next (the first of the
    // next) falls inside a line's letters.
    bool cutsLetters(qsizetype last, qsizetype next) const
    {
        return lineFirst[last] == lineFirst[next] && lettersFirst[last] <= last &&
               next < lettersEnd[next];
    }
};

// The length of the part that starts at row first and ends before row end, with the empty
// rows at its cuts dropped (the picture's own first and last rows stay).
qsizetype partLength(const StyledPicture &picture, qsizetype first, qsizetype end,
                     LengthCounting counting)
{
    const qsizetype rows = picture.rows.size();
    if (first > 0) {
        while (first < end && picture.rows[first].isEmpty())
            ++first;
    }
    if (end < rows) {
        while (end > first && picture.rows[end - 1].isEmpty())
            --end;
    }
    return first < end ? joinedLength(picture, first, end, counting) : 0;
}

// The fewest parts of a split that never cuts inside a line's letters (each part reaching as
// far as it can), or -1 when there is none.
qsizetype fewestPartsWithWholeLetters(const StyledPicture &picture, const Lines &lines, int limit,
                                      LengthCounting counting)
{
    const qsizetype rows = picture.rows.size();
    qsizetype parts = 0;
    for (qsizetype first = 0; first < rows;) {
        qsizetype best = -1;
        for (qsizetype end = first + 1; end <= rows; ++end) {
            if (end < rows && lines.cutsLetters(end - 1, end))
                continue;
            if (partLength(picture, first, end, counting) > limit)
                break;
            best = end;
        }
        if (best < 0)
            return -1;
        if (partLength(picture, first, best, counting) > 0)
            ++parts;
        first = best;
    }
    return parts;
}

void checkParts(const StyledPicture &picture, int limit, LengthCounting counting,
                const MessageSplit &split)
{
    FUZZ_CHECK(limit >= 2);
    const qsizetype rows = picture.rows.size();
    const auto isEmpty = [&](qsizetype r) {
        return picture.rows[r].isEmpty();
    };
    if (rows == 0) {
        FUZZ_CHECK(split.parts.isEmpty());
        return;
    }
    if (joinedLength(picture, 0, rows, counting) <= limit)
        FUZZ_CHECK(split.parts == QStringList{picture.text()});
    // Rows that hold line breaks themselves (only a raw grid has them) make a part's text
    // match more than one run of rows, so the rows a part took cannot be told from its text:
    // only the limit is checked there.
    const bool rowsHoldBreaks =
        std::any_of(picture.rows.cbegin(), picture.rows.cend(),
                    [](const QString &row) { return row.contains(u'\n') || row.contains(u'\r'); });
    if (rowsHoldBreaks) {
        for (const QString &part : split.parts)
            FUZZ_CHECK(messageLength(part, counting) <= limit);
        return;
    }

    const Lines lines(picture);
    bool lettersCut = false;
    qsizetype next = 0; // the first row no part has taken yet
    qsizetype previousEnd = -1;
    for (const QString &part : split.parts) {
        FUZZ_CHECK(messageLength(part, counting) <= limit);
        // A part starts at the picture's own first row or past the empty rows at a cut, and
        // ends with a row that has cells or with the picture's own last row.
        qsizetype filled = next;
        while (filled < rows && isEmpty(filled))
            ++filled;
        qsizetype from = -1;
        qsizetype to = -1;
        for (const qsizetype start : {next == 0 ? qsizetype(0) : filled, filled}) {
            if (start >= rows || from >= 0)
                continue;
            const qsizetype end = endOfPart(picture, start, part.size());
            if (part == joined(picture, start, end) && (end == rows || !isEmpty(end - 1))) {
                from = start;
                to = end;
            }
        }
        FUZZ_CHECK(from >= 0);
        FUZZ_CHECK(joinedLength(picture, from, to, counting) <= limit);
        if (previousEnd > 0 && lines.lineFirst[previousEnd - 1] == lines.lineFirst[from]) {
            // A cut inside a text line only where that whole line cannot be one part, and
            // between its letter rows only where those alone cannot.
            const qsizetype first = lines.lineFirst[from];
            FUZZ_CHECK(joinedLength(picture, first, lines.lineEnd[from], counting) > limit);
            if (lines.cutsLetters(previousEnd - 1, from)) {
                lettersCut = true;
                FUZZ_CHECK(joinedLength(picture, lines.lettersFirst[from], lines.lettersEnd[from],
                                        counting) > limit);
            }
        }
        previousEnd = to;
        next = to;
    }
    for (qsizetype r = next; r < rows; ++r)
        FUZZ_CHECK(isEmpty(r));
    // No letter is cut in two where whole letters would take no more messages.
    if (lettersCut) {
        const qsizetype whole = fewestPartsWithWholeLetters(picture, lines, limit, counting);
        FUZZ_CHECK(whole < 0 || whole > split.parts.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t source = input.byte() % 3;
    const CellTexts cells = cellTexts(input);
    const uint8_t breaksAndCounting = input.byte();
    const LineBreaks lineBreaks = (breaksAndCounting & 1) ? LineBreaks::Classic : LineBreaks::Plain;
    const LengthCounting counting =
        (breaksAndCounting & 2) ? LengthCounting::GraphemeClusters : LengthCounting::Utf16Units;
    const int chatLimit = limit(input);
    const MessageGrid grid = source == 0   ? translatedGrid(input)
                             : source == 1 ? presetGrid(input)
                                           : rawGrid(input);

    const StyledPicture picture = stylePicture(grid, cells, lineBreaks);
    FUZZ_CHECK(picture.rowLines.size() == picture.rows.size());
    FUZZ_CHECK(picture.filledRows.size() == picture.rows.size());
    if (source != 2 && lineBreaks == LineBreaks::Classic) {
        // The classic codes style is the result text, character for character.
        const CellTexts codes = catalogueCellTexts(ShareStyle::Codes, 6, 1);
        FUZZ_CHECK(stylePicture(grid, codes, lineBreaks).text() ==
                   ComputeResult(grid.GridText, grid.Unrecognised, 1, 6).ResultText);
    }

    const MessageSplit split = splitIntoMessages(picture, chatLimit, counting);
    if (split.ok())
        checkParts(picture, chatLimit, counting, split);
    else
        checkError(picture, chatLimit, counting, split);

    const ChatTarget chat{QStringLiteral("fuzz"), QStringLiteral("Fuzz"), chatLimit, lineBreaks,
                          counting};
    const MessageSplit fromGrid = splitIntoMessages(grid, cells, chat);
    FUZZ_CHECK(fromGrid.parts == split.parts && fromGrid.error == split.error);
    return 0;
}
