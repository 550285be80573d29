/*
 * Turns the user's text into the grid of cells, choosing between the built-in translator and a
 * lettering font according to the stored options, which are loaded afresh on every call. The grid
 * is cleared first, so a failed call never leaves the previous picture in it. Each refusal is
 * reported through the platform's message box and answered with false.
 */
#include "functions.h"

#include "enginetexts.h"
#include "lettering.h"
#include "letteringpage.h"
#include "refusals.h"
#include "storedoptions.h"

Functions::Functions(Platform &platform, Translator translator)
    : m_platform(platform), m_translator(std::move(translator))
{
}

LayoutOptions Functions::storedLayoutOptions()
{
    return StoredOptions::load().layoutOptions();
}

bool Functions::TranslateText(const QString &text)
{
    try {
        m_grid.clear();
        const StoredOptions stored = StoredOptions::load();
        if (stored.lettering() == StoredOptions::Lettering::Font)
            return letterWithFont(text, stored);
        if (m_translator(text, stored.layoutOptions(), m_grid))
            return true;
        m_platform.showMessage(refusalText(TextRefusal::TooLong), tr("Error"),
                               Platform::MessageIcon::Exclamation);
        return false;
    } catch (...) {
        m_platform.showMessage(tr("An unknown error occured during translation."), tr("Error"),
                               Platform::MessageIcon::Critical);
        m_platform.exitNow(EXIT_FAILURE);
        return false;
    }
}

bool Functions::letterWithFont(const QString &text, const StoredOptions &stored)
{
    const LetteringFont font = LetteringFont::open(
        {stored.letteringFamily(), stored.letteringFile(), stored.letteringRows()});
    // A font that cannot be opened is reported as information rather than as an error, and nothing
    // is lettered.
    if (!font.isValid()) {
        m_platform.showMessage(unusableFontMessage(font.error()), unusableFontTitle(),
                               Platform::MessageIcon::Information);
        return false;
    }
    const LetteringResult result = font.letter(text, stored.layoutOptions(), m_grid);
    switch (result.outcome) {
    case LetteringOutcome::Drawn:
        return true;
    case LetteringOutcome::TextTooLong:
        m_platform.showMessage(refusalMessage(TextRefusal::TooLong), QStringLiteral("Error"),
                               Platform::MessageIcon::Exclamation);
        return false;
    case LetteringOutcome::GridTooLarge:
        m_platform.showMessage(result.tooLargeMessage(), QStringLiteral("Error"),
                               Platform::MessageIcon::Exclamation);
        return false;
    }
    // This is reached only for an outcome value outside the three handled above, and such a value
    // counts as failure.
    return false;
}
