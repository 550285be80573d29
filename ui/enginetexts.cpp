/*
 * Looks up, in the user's language, the English texts that the window-free code produces, by
 * passing each to Qt's translator under the context it was marked with; a text that has no
 * translation comes back unchanged. Several helpers first decide whether there is anything to say
 * at all, and return an empty string when there is not.
 */
#include "enginetexts.h"

#include "emoticon.h"
#include "presets.h"
#include "sharepipeline.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

QString translated(const char *context, const QString &english)
{
    // translate takes its key as a UTF-8 byte string, so the English text is converted before the
    // lookup.
    return QCoreApplication::translate(context, english.toUtf8().constData());
}

} // namespace

QString emoticonName(const Emoticon &emoticon)
{
    return translated("Emoticon", emoticon.name);
}

QString presetDescription(const Preset &preset)
{
    return translated("Preset", preset.Description);
}

QString adviceText(Fit verdict)
{
    QStringList paragraphs;
    for (const QString &paragraph : adviceParagraphs(verdict))
        paragraphs << translated("Advice", paragraph);
    return paragraphs.join(AdviceParagraphBreak);
}

QString refusalText(TextRefusal refusal)
{
    return QCoreApplication::translate(RefusalContext, refusalSourceText(refusal));
}

QString chatName(const ChatTarget &chat)
{
    return translated("ChatTarget", chat.name);
}

QString shareStyleWarningText(ShareStyle style, const ChatTarget &chat)
{
    if (!warnsOfShortcodes(style, chat))
        return {};
    return QCoreApplication::translate("ChatTarget", ShortcodeWarningText).arg(chatName(chat));
}

QString customTextProblemText(const QString &text)
{
    const char *problem = customTextProblemSource(text);
    if (problem == nullptr)
        return {};
    return fillCustomTextProblem(QCoreApplication::translate("ShareStyle", problem));
}

QString shareStatusText(const SharedPicture &shared)
{
    if (shared.status.isEmpty())
        return {};
    const MessageSplit &refused = shared.refusedSplit;
    if (!refused.ok()) {
        // A row length of zero marks a limit too small for any message; otherwise the refusal
        // names the text line, its length and the limit it went over.
        if (refused.rowLength == 0)
            return QCoreApplication::translate("MessageSplit", LimitTooSmallText)
                .arg(refused.limit)
                .arg(SmallestMessageLimit);
        return QCoreApplication::translate("MessageSplit", RowTooLongText)
            .arg(refused.textLine)
            .arg(refused.rowLength)
            .arg(refused.limit);
    }
    // A single part gets its own singular text instead of the counted plural.
    if (shared.parts.size() == 1)
        return QCoreApplication::translate("SharedPicture", OneMessageText);
    return QCoreApplication::translate("SharedPicture", MessagesText).arg(shared.parts.size());
}
