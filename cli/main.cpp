#include "cliparser.h"
#include "generation.h"
#include "mosaigramversion.h"
#include "textio.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{

QString outputFor(const CliParser &parser, const CliRequest &request)
{
    StoredWhenAsked stored; // one reading of the store at most, for the whole run
    switch (request.command) {
    case Command::ShowHelp:
        return parser.helpText();
    case Command::ShowVersion:
        return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() +
               u'\n';
    case Command::ListEmoticons:
        return emoticonList();
    case Command::Generate: {
        const Generation generation = generate(request, stored);
        if (request.picture) {
            writePicture(generation, *request.picture, stored);
            return {};
        }
        if (request.share)
            return formatSharedOutput(generation, *request.share, request.output);
        return formatOutput(generation, request.output);
    }
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    holdStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"mosaigram-cli"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(MOSAIGRAM_VERSION));

    try {
        CliParser parser;
        const CliRequest request = parser.parse(argumentsFromArgv(argc, argv));
        writeStandardOutput(outputFor(parser, request));
        closeStandardOutput();
        return ExitSuccess;
    } catch (const CliFailure &failure) {
        writeStandardError(failure.message + u'\n');
        return failure.status;
    }
}
