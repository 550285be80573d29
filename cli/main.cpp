#include "cliparser.h"
#include "commandoutput.h"
#include "fontlettering.h"
#include "generation.h"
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
    try {
        // The request first: only a run that letters with a font (or lists the fonts) makes
        // the Qt Gui application the font database needs; every other run stays on Qt Core.
        CliParser parser;
        const CliRequest request = parser.parse(argumentsFromArgv(argc, argv));
        StoredWhenAsked stored; // one reading of the store at most, for the whole run
        const bool fonts =
            request.command == Command::ListFonts || chosenFont(request, stored).has_value();
        const auto app = makeApplication(argc, argv, fonts);
        QCoreApplication::setApplicationName(u"mosaigram-cli"_s);
        QCoreApplication::setApplicationVersion(QStringLiteral(MOSAIGRAM_VERSION));
        writeStandardOutput(commandOutput(parser, request, stored));
        closeStandardOutput();
        return ExitSuccess;
    } catch (const CliFailure &failure) {
        writeStandardError(failure.message + u'\n');
        return failure.status;
    }
}
