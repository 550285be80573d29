#include "chattarget.h"

#include "result.h"

const QList<ChatTarget> &ChatTargets::builtIn()
{
    static const QList<ChatTarget> table = {
        {QStringLiteral("classic"), QStringLiteral("Classic messenger"), NormalMessageLimit,
         LineBreaks::Classic},
        {QStringLiteral("classic-booster"), QStringLiteral("Classic messenger with booster"),
         BoostedMessageLimit, LineBreaks::Classic},
        {QStringLiteral("discord"), QStringLiteral("Discord"), 2000, LineBreaks::Plain},
        {QStringLiteral("slack"), QStringLiteral("Slack"), 4000, LineBreaks::Plain},
        {QStringLiteral("telegram"), QStringLiteral("Telegram"), 4096, LineBreaks::Plain},
        {QStringLiteral("mastodon"), QStringLiteral("Mastodon"), 500, LineBreaks::Plain},
    };
    return table;
}

const ChatTarget *ChatTargets::find(const QString &id)
{
    for (const ChatTarget &chat : builtIn()) {
        if (chat.id == id)
            return &chat;
    }
    return nullptr;
}

ChatTarget ChatTargets::custom(int limit)
{
    Q_ASSERT(isValidCustomLimit(limit));
    return {CustomId, QStringLiteral("Custom"), limit, LineBreaks::Plain};
}
