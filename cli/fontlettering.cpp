#include "fontlettering.h"

#include "failure.h"
#include "lettering.h"
#include "refusals.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace
{

// The tool speaks on standard error only through its own one-line reasons: Qt's own notes
// (an unset XDG_RUNTIME_DIR, fontconfig's remarks) would break that.
void dropQtNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// The font database needs a QGuiApplication; a test or fuzz run that made a QCoreApplication
// gets a clear failure instead of Qt's abort.
void requireFontDatabase()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw CliFailure{ExitUsage, u"mosaigram-cli: fonts are not available in this run"_s};
}

} // namespace

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv, bool fonts)
{
    if (!fonts)
        return std::make_unique<QCoreApplication>(argc, argv);
    // The offscreen platform, whatever the environment names: the tool never shows a window,
    // and needs no display to letter.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtNotes);
    return std::make_unique<QGuiApplication>(argc, argv);
}

FontRequest letterWithFont(const QString &text, const FontRequest &font,
                           const LayoutOptions &layout, MessageGrid &grid)
{
    requireFontDatabase();
    const LetteringFont lettering = LetteringFont::open({font.family, font.file, font.rows});
    if (!lettering.isValid())
        throw usageError(lettering.error());
    const LetteringResult result = lettering.letter(text, layout, grid);
    switch (result.outcome) {
    case LetteringOutcome::Drawn:
        break;
    case LetteringOutcome::TextTooLong:
        throw CliFailure{ExitRefused, refusalMessage(TextRefusal::TooLong)};
    case LetteringOutcome::GridTooLarge:
        throw CliFailure{ExitRefused, result.tooLargeMessage()};
    }
    const LetteringChoice &used = lettering.choice();
    return {used.file.isEmpty() ? used.family : QString(), used.file, used.rows};
}

QString fontFamilyList()
{
    requireFontDatabase();
    QString list;
    for (const QString &family : installedFontFamilies())
        list += family + u'\n';
    return list;
}
