/*
 * Measures a message's length the way a chat counts it, and holds the fixed table of built-in
 * chats plus the custom one. messageLength either returns the UTF-16 size or counts grapheme
 * clusters line by line. builtIn builds its table once and returns a reference to it, and find
 * hands out pointers into that table. custom builds a target outside the table. The shortcode
 * warning combines a share style with the chat's showsShortcodes flag.
 */
#include "chattarget.h"

#include "result.h"

#include <QTextBoundaryFinder>

int messageLength(const QString &text, LengthCounting counting)
{
    if (counting == LengthCounting::Utf16Units)
        return static_cast<int>(text.size());
    // Counted line by line: a line break is always a character of its own (CR LF one), as the
    // chats count, while Qt's own boundaries after some Indic signs split CR LF in two and would
    // make a message longer than its rows and breaks.
    int count = 0;
    // The loop runs while lineStart equals the size, so the empty line after a final break is
    // visited. Example: "a\r\nb" counts 1 + 1 for CR LF + 1 = 3. "a\n" counts 2. "" counts 0.
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < text.size() && text[lineEnd] != u'\r' && text[lineEnd] != u'\n')
            ++lineEnd;
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme,
                                     QStringView(text).sliced(lineStart, lineEnd - lineStart));
        // Each boundary past the slice's start ends one cluster; the finder returns -1 once none
        // are left, which stops the loop.
        while (clusters.toNextBoundary() > 0)
            ++count;
        if (lineEnd == text.size())
            break;
        // A lone CR or LF is consumed as one position; CR LF is consumed as two but counted once.
        const bool crLf =
            text[lineEnd] == u'\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == u'\n';
        ++count;
        lineStart = lineEnd + (crLf ? 2 : 1);
    }
    return count;
}

const QList<ChatTarget> &ChatTargets::builtIn()
{
    using enum LengthCounting;
    // A function-local static is initialised once on first call, so the references and pointers
    // that find returns stay valid for the whole run.
    static const QList<ChatTarget> table = {
        {QStringLiteral("classic"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("ChatTarget", "Classic messenger")),
         NormalMessageLimit, LineBreaks::Classic, Utf16Units, false},
        {QStringLiteral("classic-booster"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("ChatTarget", "Classic messenger with booster")),
         BoostedMessageLimit, LineBreaks::Classic, Utf16Units, false},
        {QStringLiteral("discord"), QStringLiteral("Discord"), 2000, LineBreaks::Plain, Utf16Units,
         true},
        {QStringLiteral("slack"), QStringLiteral("Slack"), 4000, LineBreaks::Plain, Utf16Units,
         true},
        {QStringLiteral("telegram"), QStringLiteral("Telegram"), 4096, LineBreaks::Plain,
         Utf16Units, false},
        {QStringLiteral("mastodon"), QStringLiteral("Mastodon"), 500, LineBreaks::Plain,
         GraphemeClusters, false},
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
    // The members left out take their defaults: UTF-16 counting and showsShortcodes true.
    return {CustomId, QString::fromUtf8(QT_TRANSLATE_NOOP("ChatTarget", "Custom")), limit,
            LineBreaks::Plain};
}

const char *const ShortcodeWarningText =
    QT_TRANSLATE_NOOP("ChatTarget", "%1 shows shortcodes such as :smiley: as text, not as emoji: "
                                    "choose the emoji style for it.");

bool warnsOfShortcodes(ShareStyle style, const ChatTarget &chat)
{
    return style == ShareStyle::Shortcodes && !chat.showsShortcodes;
}

QString shareStyleWarning(ShareStyle style, const ChatTarget &chat)
{
    if (!warnsOfShortcodes(style, chat))
        return {};
    // %1 is replaced by the chat's name; the template used here is the untranslated English one.
    return QString::fromUtf8(ShortcodeWarningText).arg(chat.name);
}
