#include "sharestyle.h"

#include "emoticon.h"

#include <algorithm>

namespace
{

const QString CrLf = QStringLiteral("\r\n");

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

// The grid's rows without their line breaks, and whether a line break follows the last one.
// GridText ends with CR LF unless its last row is a bottom margin row; GridHeight tells an
// empty bottom margin row apart from that final line break.
QStringList gridRows(const MessageGrid &grid, bool &finalBreak)
{
    finalBreak = false;
    if (grid.GridText.isEmpty() && grid.GridHeight == 0)
        return {};
    QStringList rows = grid.GridText.split(CrLf);
    if (rows.size() != grid.GridHeight && rows.last().isEmpty()) {
        rows.removeLast();
        finalBreak = true;
    }
    return rows;
}

QString styledRow(const QString &gridRow, const CellTexts &cells)
{
    QString row;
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

QString customTextProblem(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    if (characters.isEmpty())
        return QStringLiteral("The text is empty.");
    if (characters.size() > MaxCustomTextLength)
        return QStringLiteral("The text is longer than %1 characters.").arg(MaxCustomTextLength);
    bool onlySpace = true;
    for (uint c : characters) {
        if (isLineBreakOrControl(c))
            return QStringLiteral("The text holds a line break or another control character.");
        onlySpace = onlySpace && QChar::isSpace(c);
    }
    if (onlySpace)
        return QStringLiteral("The text is only white space.");
    return {};
}

QString StyledPicture::lineBreak() const
{
    return lineBreaks == LineBreaks::Classic ? CrLf : QStringLiteral("\n");
}

QString StyledPicture::text() const
{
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
    picture.finalBreak = finalBreak && lineBreaks == LineBreaks::Classic;
    picture.rows.reserve(gridRowTexts.size());
    for (const QString &gridRow : gridRowTexts)
        picture.rows.append(styledRow(gridRow, cells));
    picture.rowLines = grid.RowLines.size() == picture.rows.size()
                           ? grid.RowLines
                           : QList<qint32>(picture.rows.size(), 0);
    return picture;
}
