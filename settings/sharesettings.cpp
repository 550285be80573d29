#include "sharesettings.h"

#include "chattarget.h"
#include "settingskeys.h"
#include "settingsstore.h"

namespace ShareSettings
{

namespace
{

QString stored(const QString &key, const QString &defaultValue)
{
    return GetSetting(SettingsKeys::Application, Section, key, defaultValue);
}

bool save(const QString &key, const QString &value)
{
    return SaveSetting(SettingsKeys::Application, Section, key, value);
}

ShareStyle readStyle()
{
    return shareStyleFromId(stored(StyleKey, shareStyleId(DefaultStyle))).value_or(DefaultStyle);
}

QString readChat()
{
    const QString chat = stored(ChatKey, DefaultChat);
    return chat == CustomChat || ChatTargets::find(chat) != nullptr ? chat : DefaultChat;
}

int readCustomLimit()
{
    bool ok = false;
    const qint64 limit = stored(CustomLimitKey, QString()).trimmed().toLongLong(&ok);
    return ok && ChatTargets::isValidCustomLimit(limit) ? static_cast<int>(limit)
                                                        : DefaultCustomLimit;
}

QString readCustomText(const QString &key)
{
    const QString text = stored(key, QString());
    return customTextProblem(text).isEmpty() ? text : QString();
}

} // namespace

Choices read()
{
    Choices choices;
    choices.style = readStyle();
    choices.chat = readChat();
    choices.customLimit = readCustomLimit();
    choices.customForeground = readCustomText(CustomForegroundKey);
    choices.customBackground = readCustomText(CustomBackgroundKey);
    return choices;
}

bool saveStyle(ShareStyle style)
{
    return save(StyleKey, shareStyleId(style));
}

bool saveChat(const QString &chat)
{
    return save(ChatKey, chat);
}

bool saveCustomLimit(int limit)
{
    return save(CustomLimitKey, QString::number(limit));
}

bool saveCustomForeground(const QString &text)
{
    return save(CustomForegroundKey, text);
}

bool saveCustomBackground(const QString &text)
{
    return save(CustomBackgroundKey, text);
}

} // namespace ShareSettings
