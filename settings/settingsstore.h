#pragma once

#include <QString>

// The per-user store of the program's options: one INI file per application in the user's
// configuration directory (on Linux $XDG_CONFIG_HOME/<Application>/<Application>.ini).
// Application, section and key names compare without regard to case.

// The stored text, or the default when nothing is stored under that name (never an error).
QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue);

// Stores the text at once, replacing a value stored under the same name in any case.
// Returns false when the value could not be written.
[[nodiscard]] bool SaveSetting(const QString &application, const QString &section,
                               const QString &key, const QString &value);

// The file that holds an application's settings (it may not exist yet).
QString settingsFilePath(const QString &application);

// Why the settings file cannot be written just now, in the system's words ("Permission
// denied", "No space left on device"); empty when it can. Found by writing the file's own
// contents back in its place, so the file is left as it was. For telling the user after a
// failed SaveSetting.
QString settingsWriteProblem(const QString &application);
