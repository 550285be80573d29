#include "functions.h"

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
        m_platform.showMessage(refusalMessage(TextRefusal::TooLong), QStringLiteral("Error"),
                               Platform::MessageIcon::Exclamation);
        return false;
    } catch (...) {
        m_platform.showMessage(QStringLiteral("An unknown error occured during translation."),
                               QStringLiteral("Error"), Platform::MessageIcon::Critical);
        m_platform.exitNow(EXIT_FAILURE);
        return false;
    }
}
