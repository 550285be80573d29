#include "storedoptions.h"

#include "chattarget.h"
#include "emoticon.h"
#include "numbertext.h"
#include "settingskeys.h"
#include "sharesettings.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

constexpr qint32 White = 16777215;
const QString LetteringSection = QStringLiteral("Lettering");
const QString FontLettering = QStringLiteral("font");
const QString BlockLettering = QStringLiteral("block");

QString onOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A custom text that breaks a rule reads as none.
QString acceptedCustomText(const QString &text)
{
    return customTextProblem(text).isEmpty() ? text : QString();
}

} // namespace

StoredOptions::Key StoredOptions::keyOf(Option option)
{
    using namespace SettingsKeys;
    switch (option) {
    case Option::DefFGEmoti:
        return {Section, DefFGEmoti, DefFGEmoti, DefaultFGEmoti};
    case Option::DefBGEmoti:
        return {Section, DefBGEmoti, DefBGEmoti, DefaultBGEmoti};
    case Option::ShowLeftSpace:
        return {Section, ShowLeftSpace, ShowLeftSpace, DefaultShowLeftSpace};
    case Option::ShowTopSpace:
        return {Section, ShowTopSpace, ShowTopSpace, DefaultShowTopSpace};
    case Option::SpaceBetweenLine:
        return {Section, SpaceBetweenLine, SpaceBetweenLine, DefaultSpaceBetweenLine};
    case Option::ExtendedChars:
        return {Section, ExtendedChars, ExtendedChars, DefaultExtendedChars};
    case Option::PrevBGColour:
        return {Section, PrevBGColourRead, PrevBgColourWritten, DefaultPrevBGColour};
    case Option::ShareStyle:
        return {ShareSettings::Section, ShareSettings::StyleKey, ShareSettings::StyleKey,
                shareStyleId(ShareSettings::DefaultStyle)};
    case Option::ShareChat:
        return {ShareSettings::Section, ShareSettings::ChatKey, ShareSettings::ChatKey,
                ShareSettings::DefaultChat};
    case Option::ShareCustomLimit:
        return {ShareSettings::Section, ShareSettings::CustomLimitKey,
                ShareSettings::CustomLimitKey, QString()};
    case Option::ShareCustomForeground:
        return {ShareSettings::Section, ShareSettings::CustomForegroundKey,
                ShareSettings::CustomForegroundKey, QString()};
    case Option::ShareCustomBackground:
        return {ShareSettings::Section, ShareSettings::CustomBackgroundKey,
                ShareSettings::CustomBackgroundKey, QString()};
    case Option::SharePictureScale:
        return {ShareSettings::Section, ShareSettings::PictureScaleKey,
                ShareSettings::PictureScaleKey,
                QString::number(ShareSettings::DefaultPictureScale)};
    case Option::SharePictureTransparent:
        return {ShareSettings::Section, ShareSettings::PictureTransparentKey,
                ShareSettings::PictureTransparentKey,
                onOff(ShareSettings::DefaultPictureTransparent)};
    case Option::LetteringMode:
        return {LetteringSection, u"Mode"_s, u"Mode"_s, u"block"_s};
    case Option::LetteringFamily:
        return {LetteringSection, u"Family"_s, u"Family"_s, QString()};
    case Option::LetteringFile:
        return {LetteringSection, u"File"_s, u"File"_s, QString()};
    case Option::LetteringRows:
        return {LetteringSection, u"Rows"_s, u"Rows"_s, QString::number(DefaultLetteringRows)};
    case Option::Count:
        break;
    }
    Q_UNREACHABLE();
    return {};
}

StoredOptions StoredOptions::load()
{
    const SettingsSnapshot snapshot = SettingsSnapshot::read(SettingsKeys::Application);
    StoredOptions options;
    for (size_t i = 0; i < options.m_texts.size(); ++i) {
        const Key key = keyOf(static_cast<Option>(i));
        options.m_texts[i] = snapshot.value(key.section, key.readKey, key.defaultText);
    }
    return options;
}

const QString &StoredOptions::text(Option option) const
{
    return m_texts[static_cast<size_t>(option)];
}

double StoredOptions::number(Option option) const
{
    return numberFromText(text(option));
}

void StoredOptions::set(Option option, const QString &text)
{
    const Key key = keyOf(option);
    m_texts[static_cast<size_t>(option)] = text;
    m_changes.append({key.section, key.writeKey, text});
}

int StoredOptions::storedForeground() const
{
    return EmoticonCatalogue::positionFromText(text(Option::DefFGEmoti));
}

int StoredOptions::storedBackground() const
{
    return EmoticonCatalogue::positionFromText(text(Option::DefBGEmoti));
}

int StoredOptions::defaultForeground() const
{
    const int stored = storedForeground();
    return stored != 0 ? stored : EmoticonCatalogue::DefaultForeground;
}

int StoredOptions::defaultBackground() const
{
    const int stored = storedBackground();
    return stored != 0 ? stored : EmoticonCatalogue::DefaultBackground;
}

double StoredOptions::showLeftSpace() const
{
    return number(Option::ShowLeftSpace);
}

double StoredOptions::showTopSpace() const
{
    return number(Option::ShowTopSpace);
}

double StoredOptions::spaceBetweenLine() const
{
    return number(Option::SpaceBetweenLine);
}

double StoredOptions::extendedChars() const
{
    return number(Option::ExtendedChars);
}

LayoutOptions StoredOptions::layoutOptions() const
{
    LayoutOptions options;
    options.showLeftSpace = showLeftSpace();
    options.showTopSpace = showTopSpace();
    options.spaceBetweenLine = spaceBetweenLine();
    options.extendedChars = extendedChars();
    return options;
}

double StoredOptions::previewColourNumber() const
{
    return number(Option::PrevBGColour);
}

qint32 StoredOptions::previewColour() const
{
    // Rounded half to even, as the Options window reads the same value.
    const double colour = std::nearbyint(previewColourNumber());
    return colour >= 0 && colour <= White ? static_cast<qint32>(colour) : White;
}

ShareStyle StoredOptions::shareStyle() const
{
    return shareStyleFromId(text(Option::ShareStyle)).value_or(ShareSettings::DefaultStyle);
}

QString StoredOptions::shareChat() const
{
    const QString &chat = text(Option::ShareChat);
    return chat == ShareSettings::CustomChat || ChatTargets::find(chat) != nullptr
               ? chat
               : ShareSettings::DefaultChat;
}

int StoredOptions::shareCustomLimit() const
{
    bool ok = false;
    const qint64 limit = text(Option::ShareCustomLimit).trimmed().toLongLong(&ok);
    return ok && ChatTargets::isValidCustomLimit(limit) ? static_cast<int>(limit)
                                                        : ShareSettings::DefaultCustomLimit;
}

QString StoredOptions::shareCustomForeground() const
{
    return acceptedCustomText(text(Option::ShareCustomForeground));
}

QString StoredOptions::shareCustomBackground() const
{
    return acceptedCustomText(text(Option::ShareCustomBackground));
}

int StoredOptions::sharePictureScale() const
{
    bool ok = false;
    const int scale = text(Option::SharePictureScale).trimmed().toInt(&ok);
    return ok && scale >= ShareSettings::MinPictureScale && scale <= ShareSettings::MaxPictureScale
               ? scale
               : ShareSettings::DefaultPictureScale;
}

bool StoredOptions::sharePictureTransparent() const
{
    return number(Option::SharePictureTransparent) == 1;
}

StoredOptions::Lettering StoredOptions::lettering() const
{
    return text(Option::LetteringMode) == FontLettering ? Lettering::Font : Lettering::Block;
}

QString StoredOptions::letteringFamily() const
{
    return text(Option::LetteringFamily);
}

QString StoredOptions::letteringFile() const
{
    return text(Option::LetteringFile);
}

int StoredOptions::letteringRows() const
{
    bool ok = false;
    const int rows = text(Option::LetteringRows).trimmed().toInt(&ok);
    return ok && rows >= MinLetteringRows && rows <= MaxLetteringRows ? rows : DefaultLetteringRows;
}

void StoredOptions::setDefaultForeground(int position)
{
    set(Option::DefFGEmoti, QString::number(position));
}

void StoredOptions::setDefaultBackground(int position)
{
    set(Option::DefBGEmoti, QString::number(position));
}

void StoredOptions::setShowLeftSpace(bool on)
{
    set(Option::ShowLeftSpace, onOff(on));
}

void StoredOptions::setExtendedChars(bool on)
{
    set(Option::ExtendedChars, onOff(on));
}

void StoredOptions::setShowTopSpace(bool on)
{
    set(Option::ShowTopSpace, onOff(on));
}

void StoredOptions::setSpaceBetweenLine(bool on)
{
    set(Option::SpaceBetweenLine, onOff(on));
}

void StoredOptions::setPreviewColour(qint32 colour)
{
    set(Option::PrevBGColour, QString::number(colour));
}

void StoredOptions::setShareStyle(ShareStyle style)
{
    set(Option::ShareStyle, shareStyleId(style));
}

void StoredOptions::setShareChat(const QString &chat)
{
    set(Option::ShareChat, chat);
}

void StoredOptions::setShareCustomLimit(int limit)
{
    set(Option::ShareCustomLimit, QString::number(limit));
}

void StoredOptions::setShareCustomForeground(const QString &text)
{
    set(Option::ShareCustomForeground, text);
}

void StoredOptions::setShareCustomBackground(const QString &text)
{
    set(Option::ShareCustomBackground, text);
}

void StoredOptions::setSharePictureScale(int scale)
{
    set(Option::SharePictureScale, QString::number(scale));
}

void StoredOptions::setSharePictureTransparent(bool on)
{
    set(Option::SharePictureTransparent, onOff(on));
}

void StoredOptions::setLettering(Lettering lettering)
{
    set(Option::LetteringMode, lettering == Lettering::Font ? FontLettering : BlockLettering);
}

void StoredOptions::setLetteringFamily(const QString &family)
{
    set(Option::LetteringFamily, family);
}

void StoredOptions::setLetteringFile(const QString &file)
{
    set(Option::LetteringFile, file);
}

void StoredOptions::setLetteringRows(int rows)
{
    set(Option::LetteringRows, QString::number(rows));
}

bool StoredOptions::save(QString *problem)
{
    if (!saveSettings(SettingsKeys::Application, m_changes, problem))
        return false;
    m_changes.clear();
    return true;
}
