#pragma once

#include "sharestyle.h"

#include <QList>
#include <QString>

// How a chat counts the length of a message.
//   Utf16Units        UTF-16 code units (QString::size()): never fewer than the code points the
//                     chats that count those count, so a part that fits by this count fits
//   GraphemeClusters  what a reader sees as one character: an emoji with its variation
//                     selector, a flag or a family is one
enum class LengthCounting { Utf16Units, GraphemeClusters };

// The length of a text as a chat with this counting counts it.
int messageLength(const QString &text, LengthCounting counting);

// A chat a picture is shared to: how long one message may be, how its length is counted, how
// its rows are joined and whether it shows `:shortcode:` names as emoji.
struct ChatTarget {
    QString id;   // the command-line and settings name: "classic", "discord", ..., "custom"
    QString name; // as shown to the user
    int limit = 0;
    LineBreaks lineBreaks = LineBreaks::Plain;
    LengthCounting counting = LengthCounting::Utf16Units;
    // False for a chat known to show ":smiley:" as that text; true where it shows an emoji
    // and for the custom chat, which could be any.
    bool showsShortcodes = true;

    // The length of a message to this chat, as the chat counts it.
    int length(const QString &text) const { return messageLength(text, counting); }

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
    // Mastodon counts grapheme clusters (its length check walks them), the others UTF-16 code
    // units.
    static const QList<ChatTarget> &builtIn();
    // The built-in chat with this id, or nullptr for any other text ("custom" included).
    static const ChatTarget *find(const QString &id);

    static bool isValidCustomLimit(qint64 limit)
    {
        return limit >= MinCustomLimit && limit <= MaxCustomLimit;
    }
    // "Custom" (CustomId) with the user's limit (check it with isValidCustomLimit first),
    // counted in UTF-16 code units, the count no chat goes over.
    static ChatTarget custom(int limit);
};

// Why a style does not suit a chat, as one sentence, or an empty string when it does: the
// shortcodes style for a chat that shows shortcodes as text.
QString shareStyleWarning(ShareStyle style, const ChatTarget &chat);
// Whether that warning applies, and its English template (%1 the chat's name), translated by
// the windows in the context "ChatTarget" like the built-in chats' names.
bool warnsOfShortcodes(ShareStyle style, const ChatTarget &chat);
extern const char *const ShortcodeWarningText;
