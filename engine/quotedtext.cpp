/*
 * Cuts a text to 40 characters for quoting, counting a surrogate pair as one character and showing
 * control characters and line or paragraph separators as '?'.
 */
#include "quotedtext.h"

using namespace Qt::StringLiterals;

QString quoted(const QString &text)
{
    constexpr int MaxQuoted = 40;
    QString shown;
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Checked before the next character, so a text of exactly 40 characters gets no "...".
        if (characters == MaxQuoted)
            return shown + u"..."_s;
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += c;
            shown += text[++i];
        } else {
            const bool control = c.category() == QChar::Other_Control ||
                                 c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
            shown += control ? QChar(u'?') : c;
        }
        ++characters;
    }
    return shown;
}
