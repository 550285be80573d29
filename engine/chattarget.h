#pragma once

#include "sharestyle.h"

#include <QList>
#include <QString>

// A chat a picture is shared to: how long one message may be and how its rows are joined.
// Lengths are counted in UTF-16 code units (QString::size()), never fewer than the code points
// or grapheme clusters the chats themselves count, so a part that fits by this count fits.
struct ChatTarget {
    QString id;   // the command-line and settings name: "classic", "discord", ..., "custom"
    QString name; // as shown to the user
    int limit = 0;
    LineBreaks lineBreaks = LineBreaks::Plain;

    bool operator==(const ChatTarget &) const = default;
};

class ChatTargets
{
public:
    static constexpr int MinCustomLimit = 10;
    static constexpr int MaxCustomLimit = 100000;
    // The id that stands for the user's own limit, where a built-in chat's id would be.
    static inline const QString CustomId = QStringLiteral("custom");

    // The built-in chats in the order they are offered: the two classic messenger limits
    // (rows joined exactly as the result text), then Discord, Slack, Telegram, Mastodon.
    static const QList<ChatTarget> &builtIn();
    // The built-in chat with this id, or nullptr for any other text ("custom" included).
    static const ChatTarget *find(const QString &id);

    static bool isValidCustomLimit(qint64 limit)
    {
        return limit >= MinCustomLimit && limit <= MaxCustomLimit;
    }
    // "Custom" (CustomId) with the user's limit (check it with isValidCustomLimit first).
    static ChatTarget custom(int limit);
};
