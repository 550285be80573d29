/*
 * Reads the sharing options into a ShareRequest and turns a Generation into the text a chat is
 * sent. readShareRequest reads the style, then the chat, then the part, in that order, because the
 * part check needs the chat already read. formatSharedOutput asks sharePicture for the picture in
 * the chosen format, cut into parts when there is a chat. It then selects the parts to print,
 * warns about the style, and returns either that text or the --json object extended with the style
 * and the parts.
 */
#include "sharing.h"

#include "clioptions.h"
#include "cliparser.h"
#include "generation.h"
#include "sharepipeline.h"
#include "textio.h"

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

// The built-in chat ids, comma-joined, listed in the error for an unknown --chat.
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
    // Custom is refused here because it needs texts, which only --fg-text and --bg-text supply.
    if (!style || *style == ShareStyle::Custom)
        throw usageError(
            u"--style: '%1' is not a style: codes, emoji or shortcodes (or --fg-text and "
            "--bg-text for texts of your own)"_s.arg(quoted(value)));
    return *style;
}

QString customTextArgument(const CliOptions &options, CliOption option)
{
    const QString value = options.value(option);
    // An empty problem means the text is accepted; otherwise the reason follows the flag's name.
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
    // With both texts the style is Custom; else --style if given; with neither the style stays
    // unset and later falls back to codes.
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
    // Relies on readChat having run first.
    if (!share.chat)
        throw usageError(u"--part goes with --chat or --limit"_s);
    // Only the lower bound is known here; the part count, known after sharing, is checked in
    // chosenParts.
    share.part = static_cast<int>(options.wholeNumber(
        CliOption::Part, 1, std::numeric_limits<int>::max(), u"a part number (1 for the first)"_s));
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
    // A row longer than the limit cannot be cut at all, so the run is refused with the pipeline's
    // own message.
    if (shared.problem == ShareProblem::RowTooLong)
        throw CliFailure{ExitRefused, shared.error};
    // With 3 parts, --part 4 fails as "4 is beyond the last part, 3"; part 0 never exceeds the
    // count.
    if (share.part > shared.parts.size())
        throw usageError(
            u"--part: %1 is beyond the last part, %2"_s.arg(share.part).arg(shared.parts.size()));
    // Part numbers are 1-based: --part 2 returns parts[1].
    if (share.part != 0)
        return shared.parts[share.part - 1];
    // With an LF line break, parts A and B become "A\n\f\nB".
    return shared.parts.join(shared.lineBreak + FormFeed + shared.lineBreak);
}

// A style the chat shows as plain text is still written, with a warning that leaves the exit
// status as it is.
void warnAboutStyle(const ShareRequest &share)
{
    // The warning is written only when both a chat and an explicit style are given.
    if (!share.chat || !share.style)
        return;
    const QString warning = shareStyleWarning(*share.style, *share.chat);
    if (!warning.isEmpty())
        writeStandardError(u"mosaigram-cli: warning: "_s + warning + u'\n');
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

std::optional<ShareRequest> readShareRequest(const CliOptions &options)
{
    using enum CliOption;
    if (!options.anySet({Style, FgText, BgText, Chat, Limit, Part}))
        return std::nullopt;

    ShareRequest share;
    // The order matters: readPart checks the chat that readChat sets.
    readStyle(options, share);
    readChat(options, share);
    readPart(options, share);
    return share;
}

QString formatSharedOutput(const Generation &generation, const ShareRequest &share, OutputForm form)
{
    const SharedPicture shared = sharePicture(generation.grid, generation.foreground,
                                              generation.background, formatFor(share, form));
    // The parts are chosen even for --json, so a refused row or an out-of-range part fails before
    // any warning or output is written.
    const QString parts = share.chat ? chosenParts(shared, share) : QString();
    warnAboutStyle(share);

    if (form == OutputForm::Json) {
        QJsonObject json = resultJson(generation);
        if (share.style)
            json.insert(u"style"_s, styleJson(share, shared));
        if (share.chat) {
            json.insert(u"limit"_s, share.chat->limit);
            json.insert(u"parts"_s, QJsonArray::fromStringList(shared.parts));
        }
        // Compact JSON keeps the object on one line, ended by a line break.
        return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) + u'\n';
    }
    // With a chat the chosen parts; without one the whole picture, uncut.
    return share.chat ? parts : shared.whole;
}
