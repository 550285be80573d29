#include "failure.h"

using namespace Qt::StringLiterals;

QString exitStatusHelp()
{
    return u"Exit status:\n"
           "  0  done\n"
           "  1  the text was refused (empty, too long) or cannot be shaped as asked\n"
           "     or the picture module --png needs is missing or cannot be loaded\n"
           "  2  a usage error, input that is not UTF-8, or standard input that cannot be read\n"
           "  3  the output could not be written\n"
           "Every other status than 0 comes with a one-line reason on standard error and\n"
           "nothing on standard output.\n"_s;
}

CliFailure usageError(const QString &reason)
{
    return {ExitUsage, u"mosaigram-cli: "_s + reason};
}

QString quoted(const QString &text)
{
    constexpr int MaxQuoted = 40;
    QString shown;
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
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
