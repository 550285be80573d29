/*
 * Turns a grid of "0"/"1" cells into a StyledPicture: gridRows splits GridText at CR LF into rows,
 * styledRow writes each cell as the style's background or foreground text, and stylePicture
 * records which rows hold a filled cell and which text line each row belongs to. It also names the
 * styles by ids, takes the catalogue texts for a style, and checks a custom text before it is used
 * for a cell.
 */
#include "sharestyle.h"

#include "emoticon.h"

#include <algorithm>

namespace
{

const QString CrLf = QStringLiteral("\r\n");

// A position outside the catalogue gives an empty text, so those cells write nothing; the custom
// style has no catalogue texts and asserts.
QString catalogueCellText(ShareStyle style, int position)
{
    if (!EmoticonCatalogue::isValidPosition(position))
        return {};
    const Emoticon &entry = EmoticonCatalogue::at(position);
    switch (style) {
    case ShareStyle::Codes:
        return entry.code;
    case ShareStyle::Emoji:
        return entry.emoji;
    case ShareStyle::Shortcodes:
        return entry.shortcode;
    case ShareStyle::Custom:
        break;
    }
    Q_ASSERT_X(false, "catalogueCellTexts", "the custom style has no catalogue texts");
    return {};
}

bool isLineBreakOrControl(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Characters that reorder the text around them: the marks and the embedding, override and
// isolate controls.
bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool isRightToLeft(char32_t c)
{
    const QChar::Direction direction = QChar::direction(c);
    return direction == QChar::DirR || direction == QChar::DirAL;
}

// A character that draws nothing of its own: a format character (zero-width space, soft
// hyphen, joiners), a combining mark, or a filler that fonts leave blank.
bool isInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
    }
}

// The grid's rows without their line breaks, and whether a line break follows the last one.
// GridText ends with CR LF unless its last row is a bottom margin row; GridHeight tells an
// empty bottom margin row apart from that final line break.
QStringList gridRows(const MessageGrid &grid, bool &finalBreak)
{
    finalBreak = false;
    // An empty text of height 0 has no rows; of height 1 it gives one empty row.
    if (grid.GridText.isEmpty() && grid.GridHeight == 0)
        return {};
    QStringList rows = grid.GridText.split(CrLf);
    // Example: "01 CR LF 10 CR LF" with height 2 splits into 3 pieces, the last empty, so it is
    // dropped as the final line break; with height 3 the empty piece stays as an empty bottom row.
    if (rows.size() != grid.GridHeight && rows.last().isEmpty()) {
        rows.removeLast();
        finalBreak = true;
    }
    return rows;
}

QString styledRow(const QString &gridRow, const CellTexts &cells)
{
    QString row;
    // Reserves room as if every cell used the longer text.
    row.reserve(gridRow.size() * std::max(cells.foreground.size(), cells.background.size()));
    for (QChar cell : gridRow) {
        if (cell == u'0')
            row += cells.background;
        else if (cell == u'1')
            row += cells.foreground;
        else
            row += cell; // copied, as the result text does
    }
    return row;
}

} // namespace

QString shareStyleId(ShareStyle style)
{
    switch (style) {
    case ShareStyle::Codes:
        return QStringLiteral("codes");
    case ShareStyle::Emoji:
        return QStringLiteral("emoji");
    case ShareStyle::Shortcodes:
        return QStringLiteral("shortcodes");
    case ShareStyle::Custom:
        return QStringLiteral("custom");
    }
    return {};
}

std::optional<ShareStyle> shareStyleFromId(const QString &id)
{
    // Matched case-sensitively against shareStyleId; an unknown id gives no style.
    for (ShareStyle style :
         {ShareStyle::Codes, ShareStyle::Emoji, ShareStyle::Shortcodes, ShareStyle::Custom}) {
        if (id == shareStyleId(style))
            return style;
    }
    return std::nullopt;
}

CellTexts catalogueCellTexts(ShareStyle style, int foregroundPosition, int backgroundPosition)
{
    return {catalogueCellText(style, foregroundPosition),
            catalogueCellText(style, backgroundPosition)};
}

// Returns the English template of the first rule broken, or null when the text is accepted. Length
// counts code points, so a surrogate pair counts once; the character checks report whichever rule
// the earliest offending character breaks.
const char *customTextProblemSource(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    if (characters.isEmpty())
        return QT_TRANSLATE_NOOP("ShareStyle", "The text is empty.");
    if (characters.size() > MaxCustomTextLength)
        return QT_TRANSLATE_NOOP("ShareStyle", "The text is longer than %1 characters.");
    bool onlySpace = true;
    bool visible = false;
    for (uint c : characters) {
        if (isLineBreakOrControl(c))
            return QT_TRANSLATE_NOOP("ShareStyle",
                                     "The text holds a line break or another control character.");
        if (isBidiControl(c))
            return QT_TRANSLATE_NOOP("ShareStyle",
                                     "The text holds a right-to-left or left-to-right mark or "
                                     "another direction control, which would mirror the picture "
                                     "in chats.");
        if (isRightToLeft(c))
            return QT_TRANSLATE_NOOP("ShareStyle",
                                     "The text holds a right-to-left letter (such as Hebrew or "
                                     "Arabic): chats would lay the rows out right to left, "
                                     "mirroring the picture.");
        // A text of only white space fails the first test below; a text of only invisible
        // characters, such as zero-width spaces, is not only space and fails the second.
        onlySpace = onlySpace && QChar::isSpace(c);
        visible = visible || (!QChar::isSpace(c) && !isInvisible(c));
    }
    if (onlySpace)
        return QT_TRANSLATE_NOOP("ShareStyle", "The text is only white space.");
    if (!visible)
        return QT_TRANSLATE_NOOP("ShareStyle",
                                 "The text shows nothing: it holds only invisible characters "
                                 "(zero-width, soft hyphens, combining marks or format "
                                 "characters).");
    return nullptr;
}

QString customTextProblem(const QString &text)
{
    const char *problem = customTextProblemSource(text);
    return problem == nullptr ? QString() : fillCustomTextProblem(QString::fromUtf8(problem));
}

QString fillCustomTextProblem(const QString &sentence)
{
    // Only the too-long template holds %1, filled with MaxCustomTextLength.
    return sentence.contains(u"%1") ? sentence.arg(MaxCustomTextLength) : sentence;
}

QString StyledPicture::lineBreak() const
{
    return lineBreaks == LineBreaks::Classic ? CrLf : QStringLiteral("\n");
}

QString StyledPicture::text() const
{
    // Rows are joined with the picture's line break; one more follows the last row only when
    // finalBreak is set.
    QString text = rows.join(lineBreak());
    if (finalBreak)
        text += lineBreak();
    return text;
}

StyledPicture stylePicture(const MessageGrid &grid, const CellTexts &cells, LineBreaks lineBreaks)
{
    StyledPicture picture;
    picture.lineBreaks = lineBreaks;
    bool finalBreak = false;
    const QStringList gridRowTexts = gridRows(grid, finalBreak);
    // Only a classic picture keeps the grid's final line break; a plain one gets no final LF
    // added.
    picture.finalBreak = finalBreak && lineBreaks == LineBreaks::Classic;
    picture.rows.reserve(gridRowTexts.size());
    picture.filledRows.reserve(gridRowTexts.size());
    for (const QString &gridRow : gridRowTexts) {
        picture.rows.append(styledRow(gridRow, cells));
        // A row counts as filled when it holds a "1"; background-only rows do not.
        picture.filledRows.append(gridRow.contains(u'1'));
    }
    picture.rowLines = grid.RowLines.size() == picture.rows.size()
                           ? grid.RowLines
                           : QList<qint32>(picture.rows.size(), 0);
    return picture;
}
