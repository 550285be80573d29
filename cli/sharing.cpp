#include "sharing.h"

#include "clioptions.h"
#include "cliparser.h"
#include "generation.h"
#include "messagesplitter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

// Between two parts: a line holding a single form feed, which no picture contains.
const QChar FormFeed = u'\f';

QString chatNames()
{
    QStringList names;
    for (const ChatTarget &chat : ChatTargets::builtIn())
        names << chat.id;
    return names.join(u", "_s);
}

ShareStyle styleArgument(const QString &value)
{
    const std::optional<ShareStyle> style = shareStyleFromId(value);
    if (!style || *style == ShareStyle::Custom)
        throw usageError(
            u"--style: '%1' is not a style: codes, emoji or shortcodes (or --fg-text and "
            "--bg-text for texts of your own)"_s.arg(quoted(value)));
    return *style;
}

QString customTextArgument(const CliOptions &options, CliOption option)
{
    const QString value = options.value(option);
    const QString problem = customTextProblem(value);
    if (!problem.isEmpty())
        throw usageError(u"%1: %2"_s.arg(CliOptions::flag(option), problem));
    return value;
}

void readStyle(const CliOptions &options, ShareRequest &share)
{
    const bool fg = options.isSet(CliOption::FgText);
    if (fg != options.isSet(CliOption::BgText))
        throw usageError(u"--fg-text and --bg-text go together"_s);
    if (fg) {
        share.style = ShareStyle::Custom;
        share.customCells = {customTextArgument(options, CliOption::FgText),
                             customTextArgument(options, CliOption::BgText)};
    } else if (options.isSet(CliOption::Style)) {
        share.style = styleArgument(options.value(CliOption::Style));
    }
}

void readChat(const CliOptions &options, ShareRequest &share)
{
    if (options.isSet(CliOption::Chat)) {
        const QString name = options.value(CliOption::Chat);
        const ChatTarget *chat = ChatTargets::find(name);
        if (chat == nullptr)
            throw usageError(u"--chat: '%1' is not a chat: %2"_s.arg(quoted(name), chatNames()));
        share.chat = *chat;
    } else if (options.isSet(CliOption::Limit)) {
        share.chat = ChatTargets::custom(
            static_cast<int>(options.wholeNumber(CliOption::Limit, ChatTargets::MinCustomLimit,
                                                 ChatTargets::MaxCustomLimit, u"a limit"_s)));
    }
}

void readPart(const CliOptions &options, ShareRequest &share)
{
    if (!options.isSet(CliOption::Part))
        return;
    if (!share.chat)
        throw usageError(u"--part goes with --chat or --limit"_s);
    share.part = static_cast<int>(options.wholeNumber(
        CliOption::Part, 1, std::numeric_limits<int>::max(), u"a part number (1 for the first)"_s));
}

// The cell texts: the style's, the custom ones, or the grid's own "1" and "0".
CellTexts cellsFor(const Generation &generation, const ShareRequest &share, OutputForm form)
{
    if (form == OutputForm::Grid)
        return {u"1"_s, u"0"_s};
    const ShareStyle style = share.style.value_or(ShareStyle::Codes);
    if (style == ShareStyle::Custom)
        return share.customCells;
    return catalogueCellTexts(style, generation.foreground, generation.background);
}

// Without a chat the codes style and the grid keep their classic line breaks, so that they
// print exactly what they print without sharing.
LineBreaks lineBreaksFor(const ShareRequest &share, OutputForm form)
{
    if (share.chat)
        return share.chat->lineBreaks;
    const bool classic =
        form == OutputForm::Grid || share.style.value_or(ShareStyle::Codes) == ShareStyle::Codes;
    return classic ? LineBreaks::Classic : LineBreaks::Plain;
}

QStringList partsOf(const StyledPicture &picture, const ShareRequest &share)
{
    const MessageSplit split = splitIntoMessages(picture, share.chat->limit);
    if (!split.ok())
        throw CliFailure{ExitRefused, split.error};
    if (share.part > split.parts.size())
        throw usageError(
            u"--part: %1 is beyond the last part, %2"_s.arg(share.part).arg(split.parts.size()));
    return split.parts;
}

QString joinedParts(const QStringList &parts, const StyledPicture &picture)
{
    const QString separator = picture.lineBreak() + FormFeed + picture.lineBreak();
    return parts.join(separator);
}

QJsonObject styleJson(const ShareRequest &share, const CellTexts &cells,
                      const StyledPicture &picture)
{
    return {
        {u"name"_s, shareStyleId(share.style.value_or(ShareStyle::Codes))},
        {u"foreground"_s, cells.foreground},
        {u"background"_s, cells.background},
        {u"picture"_s, picture.text()},
    };
}

} // namespace

std::optional<ShareRequest> readShareRequest(const CliOptions &options)
{
    using enum CliOption;
    if (!options.anySet({Style, FgText, BgText, Chat, Limit, Part}))
        return std::nullopt;

    ShareRequest share;
    readStyle(options, share);
    readChat(options, share);
    readPart(options, share);
    return share;
}

QString formatSharedOutput(const Generation &generation, const ShareRequest &share, OutputForm form)
{
    const CellTexts cells = cellsFor(generation, share, form);
    const StyledPicture picture = stylePicture(generation.grid, cells, lineBreaksFor(share, form));
    const QStringList parts = share.chat ? partsOf(picture, share) : QStringList();

    if (form == OutputForm::Json) {
        QJsonObject json = resultJson(generation);
        if (share.style)
            json.insert(u"style"_s, styleJson(share, cells, picture));
        if (share.chat) {
            json.insert(u"limit"_s, share.chat->limit);
            json.insert(u"parts"_s, QJsonArray::fromStringList(parts));
        }
        return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) + u'\n';
    }
    if (!share.chat)
        return picture.text();
    if (share.part != 0)
        return parts[share.part - 1];
    return joinedParts(parts, picture);
}
