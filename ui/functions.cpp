#include "functions.h"

#include "enginetexts.h"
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
        if (m_translator(text, storedLayoutOptions(), m_grid))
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
