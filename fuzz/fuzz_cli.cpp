// The command-line tool in-process: arguments and standard input of any bytes through the
// functions main() uses (argumentsFromArgv, CliParser, generate and its standard input
// reader, formatOutput, formatSharedOutput, writePicture into a scratch file), with the stored
// options of one of a few settings files. Checks the exit status and the one-line message of a
// refusal and the form of the output.
//
// Input: one byte whose low three bits give the number of arguments and whose next two bits
// pick the settings file; then the arguments, each ended by a NUL; the rest is standard input.

#include "fuzzsupport.h"

#include "cliparser.h"
#include "commandoutput.h"
#include "generation.h"
#include "mosaigramversion.h"
#include "picture.h"
#include "sharing.h"
#include "textio.h"
#include "translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// What the user may have stored: nothing, ordinary options, and values only a hand edit gives.
const char *const StoredFiles[] = {
    nullptr,
    "[Options]\nShowLeft_Space=1\nShowTop_Space=1\nSpaceBetween_Line=0\nDef_FGEmoti=15\n"
    "Def_BGEmoti=17\n",
    "[options]\nshowleft_space=5\nShowTop_Space=-1\nSpaceBetween_Line=nan\nDef_FGEmoti=99\n"
    "Def_BGEmoti=abc\n",
    "[Options]\nShowTop_Space=1e999\nDef_FGEmoti=0\nDef_BGEmoti=-6\nSpaceBetween_Line=1.0\n",
};

QString ScratchFolder;
QString StandardInputFile;
QString PictureFile;

QString configFolder(size_t stored)
{
    return ScratchFolder + u"/stored%1"_s.arg(stored);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

void checkOutput(const CliRequest &request, const QString &output)
{
    // Whatever came in, what goes out is whole characters.
    FUZZ_CHECK(QString::fromUtf8(output.toUtf8()) == output);
    if (request.command != Command::Generate)
        return;
    switch (request.output) {
    case OutputForm::Grid:
        // Shared to a chat, the parts are separated by a line holding a form feed.
        for (QChar c : output)
            FUZZ_CHECK(c == u'0' || c == u'1' || c == u'\r' || c == u'\n' ||
                       (c == u'\f' && request.share));
        break;
    case OutputForm::Json: {
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(output.toUtf8(), &error).object();
        FUZZ_CHECK(error.error == QJsonParseError::NoError);
        FUZZ_CHECK(json.value(u"textLength"_s).toInt() <= MaxTextLength);
        FUZZ_CHECK(json.value(u"resultLength"_s).toInt() ==
                   json.value(u"result"_s).toString().size());
        break;
    }
    case OutputForm::Result:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    ScratchFolder = useScratchConfigFolder();
    StandardInputFile = ScratchFolder + u"/stdin"_s;
    PictureFile = ScratchFolder + u"/picture.png"_s;
    for (size_t stored = 0; stored < std::size(StoredFiles); ++stored) {
        const QString folder = configFolder(stored) + u"/MosaigramGen"_s;
        FUZZ_CHECK(QDir().mkpath(folder));
        if (StoredFiles[stored])
            writeFile(folder + u"/MosaigramGen.ini"_s, StoredFiles[stored]);
    }
    static QCoreApplication app(*argc, *argv);
    QCoreApplication::setApplicationName(u"mosaigram-cli"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(MOSAIGRAM_VERSION));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t head = input.byte();
    std::vector<QByteArray> arguments{"mosaigram-cli"};
    for (int i = 0; i < (head & 7); ++i)
        arguments.push_back(input.untilNul());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder(head >> 3 & 3)));
    writeFile(StandardInputFile, input.rest());
    FUZZ_CHECK(std::freopen(QFile::encodeName(StandardInputFile).constData(), "rb", stdin));

    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    try {
        CliParser parser;
        CliRequest request =
            parser.parse(argumentsFromArgv(static_cast<int>(arguments.size()), argv.data()));
        if (request.picture) {
            // Never a file the arguments name, and small: the picture target fuzzes drawing.
            request.picture->path = PictureFile;
            request.picture->scale = 1;
        }
        checkOutput(request, commandOutput(parser, request));
    } catch (const CliFailure &failure) {
        FUZZ_CHECK(failure.status == ExitRefused || failure.status == ExitUsage ||
                   failure.status == ExitWriteFailed);
        // One line, whatever the input held.
        FUZZ_CHECK(!failure.message.isEmpty() && !failure.message.contains(u'\n') &&
                   !failure.message.contains(u'\r'));
        if (failure.status == ExitUsage)
            FUZZ_CHECK(failure.message.startsWith(u"mosaigram-cli: "_s));
    }
    return 0;
}
