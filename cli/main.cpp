#include "cliparser.h"
#include "commandoutput.h"
#include "mosaigramversion.h"
#include "textio.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    holdStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"mosaigram-cli"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(MOSAIGRAM_VERSION));

    try {
        CliParser parser;
        const CliRequest request = parser.parse(argumentsFromArgv(argc, argv));
        writeStandardOutput(commandOutput(parser, request));
        closeStandardOutput();
        return ExitSuccess;
    } catch (const CliFailure &failure) {
        writeStandardError(failure.message + u'\n');
        return failure.status;
    }
}
