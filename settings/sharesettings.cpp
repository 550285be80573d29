/*
 * Reads and writes the Share window's choices through StoredOptions. read() loads the settings
 * file once and copies each Share getter into a Choices; those getters already turn a value that
 * breaks its rule into the default. Each save function makes a fresh StoredOptions, applies one
 * setter and saves at once, so every call is its own write that touches one key.
 */
#include "sharesettings.h"

#include "storedoptions.h"

#include <type_traits>

namespace ShareSettings
{

namespace
{

// One choice stored at once, in one write.
template <typename Value>
bool save(void (StoredOptions::*set)(Value), const std::remove_cvref_t<Value> &value)
{
    // Nothing is loaded here: set() queues the one change and save() writes only queued changes,
    // so every other value in the file stays as it is.
    StoredOptions options;
    (options.*set)(value);
    return options.save();
}

} // namespace

Choices read()
{
    const StoredOptions stored = StoredOptions::load();
    Choices choices;
    choices.style = stored.shareStyle();
    choices.chat = stored.shareChat();
    choices.customLimit = stored.shareCustomLimit();
    choices.customForeground = stored.shareCustomForeground();
    choices.customBackground = stored.shareCustomBackground();
    choices.pictureScale = stored.sharePictureScale();
    choices.pictureTransparent = stored.sharePictureTransparent();
    return choices;
}

bool saveStyle(ShareStyle style)
{
    return save(&StoredOptions::setShareStyle, style);
}

bool saveChat(const QString &chat)
{
    return save(&StoredOptions::setShareChat, chat);
}

bool saveCustomLimit(int limit)
{
    return save(&StoredOptions::setShareCustomLimit, limit);
}

bool saveCustomForeground(const QString &text)
{
    return save(&StoredOptions::setShareCustomForeground, text);
}

bool saveCustomBackground(const QString &text)
{
    return save(&StoredOptions::setShareCustomBackground, text);
}

bool savePictureScale(int scale)
{
    return save(&StoredOptions::setSharePictureScale, scale);
}

bool savePictureTransparent(bool transparent)
{
    return save(&StoredOptions::setSharePictureTransparent, transparent);
}

} // namespace ShareSettings
