#include "sharing.h"

#include "cliparser.h"
#include "generation.h"
#include "sharepipeline.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

const QString Style = u"style"_s;
const QString FgText = u"fg-text"_s;
const QString BgText = u"bg-text"_s;
const QString Chat = u"chat"_s;
const QString Limit = u"limit"_s;
const QString Part = u"part"_s;

// Between two parts: a line holding a single form feed, which no picture contains.
const QChar FormFeed = u'\f';

// A whole number written in digits only (toInt() would also take a sign or blanks).
std::optional<qint64> decimal(const QString &value)
{
    const bool digits =
        !value.isEmpty() && value.size() <= 12 &&
        std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digits ? std::optional<qint64>(value.toLongLong()) : std::nullopt;
}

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

QString customTextArgument(const QString &option, const QString &value)
{
    const QString problem = customTextProblem(value);
    if (!problem.isEmpty())
        throw usageError(u"--%1: %2"_s.arg(option, problem));
    return value;
}

void readStyle(const QCommandLineParser &parser, ShareRequest &share)
{
    const bool fg = parser.isSet(FgText);
    const bool bg = parser.isSet(BgText);
    if (fg != bg)
        throw usageError(u"--fg-text and --bg-text go together"_s);
    if (fg && parser.isSet(Style))
        throw usageError(u"--style cannot be combined with --fg-text and --bg-text"_s);
    if (fg) {
        share.style = ShareStyle::Custom;
        share.customCells = {customTextArgument(FgText, parser.value(FgText)),
                             customTextArgument(BgText, parser.value(BgText))};
    } else if (parser.isSet(Style)) {
        share.style = styleArgument(parser.value(Style));
    }
}

void readChat(const QCommandLineParser &parser, ShareRequest &share)
{
    if (parser.isSet(Chat) && parser.isSet(Limit))
        throw usageError(u"--chat and --limit cannot be combined"_s);
    if (parser.isSet(Chat)) {
        const QString name = parser.value(Chat);
        const ChatTarget *chat = ChatTargets::find(name);
        if (chat == nullptr)
            throw usageError(u"--chat: '%1' is not a chat: %2"_s.arg(quoted(name), chatNames()));
        share.chat = *chat;
    } else if (parser.isSet(Limit)) {
        const QString value = parser.value(Limit);
        const std::optional<qint64> limit = decimal(value);
        if (!limit || !ChatTargets::isValidCustomLimit(*limit))
            throw usageError(u"--limit: %1 is not a limit from %2 to %3"_s.arg(quoted(value))
                                 .arg(ChatTargets::MinCustomLimit)
                                 .arg(ChatTargets::MaxCustomLimit));
        share.chat = ChatTargets::custom(static_cast<int>(*limit));
    }
}

void readPart(const QCommandLineParser &parser, ShareRequest &share)
{
    if (!parser.isSet(Part))
        return;
    if (!share.chat)
        throw usageError(u"--part goes with --chat or --limit"_s);
    if (parser.isSet(u"json"_s))
        throw usageError(u"--part prints one part as text: it cannot be combined with --json"_s);
    const QString value = parser.value(Part);
    const std::optional<qint64> part = decimal(value);
    if (!part || *part < 1 || *part > std::numeric_limits<int>::max())
        throw usageError(u"--part: %1 is not a part number (1 for the first)"_s.arg(quoted(value)));
    share.part = static_cast<int>(*part);
}

// The style and chat asked for; the grid form writes its own "1" and "0" cells (always with
// a chat: --grid takes no style).
ShareFormat formatFor(const ShareRequest &share, OutputForm form)
{
    ShareFormat format;
    format.chat = share.chat;
    if (form == OutputForm::Grid) {
        format.style = ShareStyle::Custom;
        format.customCells = {u"1"_s, u"0"_s};
    } else {
        format.style = share.style.value_or(ShareStyle::Codes);
        format.customCells = share.customCells;
    }
    return format;
}

// The messages asked for: every one, or part K alone.
QString chosenParts(const SharedPicture &shared, const ShareRequest &share)
{
    if (shared.problem == ShareProblem::RowTooLong)
        throw CliFailure{ExitRefused, shared.error};
    if (share.part > shared.parts.size())
        throw usageError(
            u"--part: %1 is beyond the last part, %2"_s.arg(share.part).arg(shared.parts.size()));
    if (share.part != 0)
        return shared.parts[share.part - 1];
    return shared.parts.join(shared.lineBreak + FormFeed + shared.lineBreak);
}

QJsonObject styleJson(const ShareRequest &share, const SharedPicture &shared)
{
    return {
        {u"name"_s, shareStyleId(share.style.value_or(ShareStyle::Codes))},
        {u"foreground"_s, shared.cells.foreground},
        {u"background"_s, shared.cells.background},
        {u"picture"_s, shared.whole},
    };
}

} // namespace

QList<QCommandLineOption> shareOptions()
{
    return {
        {Style, u"Write the cells as emoticon codes, emoji or shortcodes (:smiley:)."_s,
         u"codes|emoji|shortcodes"_s},
        {FgText, u"Write every filled cell as this text (with --bg-text)."_s, u"T"_s},
        {BgText, u"Write every empty cell as this text (with --fg-text)."_s, u"T"_s},
        {Chat, u"Cut into messages that fit this chat: %1."_s.arg(chatNames()), u"NAME"_s},
        {Limit,
         u"Cut into messages of at most N characters (%1 to %2)."_s.arg(ChatTargets::MinCustomLimit)
             .arg(ChatTargets::MaxCustomLimit),
         u"N"_s},
        {Part, u"Print only message K (1 for the first) of --chat or --limit."_s, u"K"_s},
    };
}

std::optional<ShareRequest> readShareRequest(const QCommandLineParser &parser)
{
    const QStringList options = {Style, FgText, BgText, Chat, Limit, Part};
    if (std::none_of(options.begin(), options.end(),
                     [&parser](const QString &option) { return parser.isSet(option); }))
        return std::nullopt;

    ShareRequest share;
    readStyle(parser, share);
    readChat(parser, share);
    readPart(parser, share);
    if (share.style && parser.isSet(u"grid"_s))
        throw usageError(u"--grid prints 0 and 1 cells: it cannot be combined with --style, "
                         "--fg-text or --bg-text"_s);
    if (parser.isSet(u"png"_s))
        throw usageError(u"--png draws the emoticons' pictures: it cannot be combined with "
                         "--style, --fg-text, --bg-text, --chat, --limit or --part"_s);
    return share;
}

QString formatSharedOutput(const Generation &generation, const ShareRequest &share, OutputForm form)
{
    const SharedPicture shared = sharePicture(generation.grid, generation.foreground,
                                              generation.background, formatFor(share, form));
    const QString parts = share.chat ? chosenParts(shared, share) : QString();

    if (form == OutputForm::Json) {
        QJsonObject json = resultJson(generation);
        if (share.style)
            json.insert(u"style"_s, styleJson(share, shared));
        if (share.chat) {
            json.insert(u"limit"_s, share.chat->limit);
            json.insert(u"parts"_s, QJsonArray::fromStringList(shared.parts));
        }
        return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) + u'\n';
    }
    return share.chat ? parts : shared.whole;
}
