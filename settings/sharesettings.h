#pragma once

#include "sharestyle.h"

#include <QString>

// The Share window's stored choices, section "Share" of the program's settings file: the keys
// and defaults here, the rules they are read by in StoredOptions. A value that is missing or
// does not pass its rule reads as the default, without a message: these are conveniences, and
// a hand-edited file must never stop the window from opening.
namespace ShareSettings
{

inline const QString Section = QStringLiteral("Share");

inline const QString StyleKey = QStringLiteral("Style");
inline const QString ChatKey = QStringLiteral("Chat");
inline const QString CustomLimitKey = QStringLiteral("CustomLimit");
inline const QString CustomForegroundKey = QStringLiteral("CustomForeground");
inline const QString CustomBackgroundKey = QStringLiteral("CustomBackground");
inline const QString PictureScaleKey = QStringLiteral("PictureScale");
inline const QString PictureTransparentKey = QStringLiteral("PictureTransparent");

// The chat id that stands for the user's own limit.
inline const QString CustomChat = QStringLiteral("custom");

inline constexpr ShareStyle DefaultStyle = ShareStyle::Codes;
inline const QString DefaultChat = QStringLiteral("classic");
inline constexpr int DefaultCustomLimit = 2000;
inline constexpr int MinPictureScale = 1;
inline constexpr int MaxPictureScale = 8;
inline constexpr int DefaultPictureScale = 1;
inline constexpr bool DefaultPictureTransparent = false;

struct Choices {
    ShareStyle style = DefaultStyle;
    QString chat = DefaultChat; // a built-in chat's id, or "custom"
    int customLimit = DefaultCustomLimit;
    QString customForeground; // empty, or a text customTextProblem accepts
    QString customBackground;
    int pictureScale = DefaultPictureScale;
    bool pictureTransparent = DefaultPictureTransparent;

    bool operator==(const Choices &) const = default;
};

// All seven, read from the store at once (see StoredOptions for each rule).
Choices read();

// Each setter stores one choice at once; false when it could not be written. A custom text is
// stored as typed, even while it breaks a rule, and read back as empty then.
[[nodiscard]] bool saveStyle(ShareStyle style);
[[nodiscard]] bool saveChat(const QString &chat);
[[nodiscard]] bool saveCustomLimit(int limit);
[[nodiscard]] bool saveCustomForeground(const QString &text);
[[nodiscard]] bool saveCustomBackground(const QString &text);
[[nodiscard]] bool savePictureScale(int scale);
[[nodiscard]] bool savePictureTransparent(bool transparent);

} // namespace ShareSettings
