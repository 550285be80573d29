#include "cliparser.h"
#include "commandoutput.h"
#include "mosaigramversion.h"
#include "textio.h"

#include <QCoreApplication>

#include <csignal>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // A write past the file size limit (ulimit -f) then fails with "File too large", reported
    // as any failed write, instead of ending the tool without a word. A closed pipe still ends
    // it, as it ends any filter.
    std::signal(SIGXFSZ, SIG_IGN);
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
