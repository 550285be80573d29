/*
 * Connects the tool to the font module reached through guiModule(). It picks the application class
 * a run needs, maps each outcome of lettering with a font to a CliFailure with its exit status,
 * and lists the installed font families. A run without fonts gets a plain QCoreApplication here.
 */
#include "fontlettering.h"

#include "failure.h"
#include "guimoduleloader.h"
#include "refusals.h"

using namespace Qt::StringLiterals;

namespace
{

// A test or fuzz run that made a QCoreApplication gets a clear failure instead of Qt's abort.
CliFailure noFontDatabase()
{
    return {ExitUsage, u"mosaigram-cli: fonts are not available in this run"_s};
}

} // namespace

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv, bool fonts)
{
    if (!fonts)
        return std::make_unique<QCoreApplication>(argc, argv);
    return guiModule().makeFontApplication(argc, argv);
}

FontRequest letterWithFont(const QString &text, const FontRequest &font,
                           const LayoutOptions &layout, MessageGrid &grid)
{
    // Drawn returns the font actually used; an unusable font or a missing font database gives
    // status 2, a text too long or a grid too large gives status 1.
    const FontLettering lettering = guiModule().letterWithFont(text, font, layout, grid);
    switch (lettering.outcome) {
    case FontLettering::Outcome::Drawn:
        break;
    case FontLettering::Outcome::FontUnusable:
        throw usageError(lettering.reason);
    case FontLettering::Outcome::NoFontDatabase:
        throw noFontDatabase();
    case FontLettering::Outcome::TextTooLong:
        throw CliFailure{ExitRefused, refusalMessage(TextRefusal::TooLong)};
    case FontLettering::Outcome::GridTooLarge:
        throw CliFailure{ExitRefused, lettering.reason};
    }
    return lettering.used;
}

QString fontFamilyList()
{
    // Unset when there is no font database in this run, reported just as a lettering run without
    // one is.
    const std::optional<QStringList> families = guiModule().fontFamilies();
    if (!families)
        throw noFontDatabase();
    QString list;
    for (const QString &family : *families)
        list += family + u'\n';
    return list;
}
