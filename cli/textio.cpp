#include "textio.h"

#include "cliparser.h"

#include <QFile>
#include <QStringDecoder>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

QString decodeUtf8(QByteArrayView bytes, const QString &source)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        throw CliFailure{ExitUsage, u"mosaigram-cli: %1 is not valid UTF-8"_s.arg(source)};
    return text;
}

void writeBytes(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QStringList argumentsFromArgv(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodeUtf8(argv[i], u"an argument"_s);
    return arguments;
}

QString readStandardInput()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        throw CliFailure{ExitUsage, u"mosaigram-cli: cannot read standard input"_s};
    QString text = decodeUtf8(input.readAll(), u"standard input"_s);
    if (text.endsWith(u"\r\n"_s))
        text.chop(2);
    else if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

void writeStandardOutput(const QString &text)
{
    writeBytes(stdout, text);
}

void writeStandardError(const QString &text)
{
    writeBytes(stderr, text);
}
