#pragma once

#include "initext.h"

#include <QList>
#include <QString>

// The per-user store of the program's options: one INI file per application in the user's
// configuration directory (on Linux $XDG_CONFIG_HOME/<Application>/<Application>.ini).
// Application, section and key names compare without regard to case (see IniText for which
// spelling wins when a file holds several).
//
// Only a regular file is ever read or written. Anything else where the file belongs (a FIFO, a
// device, a folder) reads as an empty store at once and makes every save fail. A symbolic link
// to a regular file is read and written through, and stays a link.

// One reading of an application's settings: the file is read once, then asked any number of
// times.
class SettingsSnapshot
{
public:
    static SettingsSnapshot read(const QString &application);

    // The stored text, or the default when nothing is stored under that name.
    QString value(const QString &section, const QString &key, const QString &defaultValue) const;

private:
    IniText m_text;
};

using SettingChange = IniText::Change;

// Stores every value in one write; false when the file could not be written, in which case it
// is left as it was and problem (when given) says why, in a sentence for the user. A file that
// also holds lines the store cannot read is no reason to fail.
[[nodiscard]] bool saveSettings(const QString &application, const QList<SettingChange> &changes,
                                QString *problem = nullptr);

// The stored text, or the default when nothing is stored under that name (never an error).
QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue);

// Stores the text at once, replacing a value stored under the same name in any case.
// Returns false when the value could not be written.
[[nodiscard]] bool SaveSetting(const QString &application, const QString &section,
                               const QString &key, const QString &value);

// The file that holds an application's settings (it may not exist yet). The exact name is
// tried first; the folders are listed for the name in another case only when it is missing.
QString settingsFilePath(const QString &application);

// How many times this process has read a settings file: each operation (a translation, the
// opening of a window, a command-line run) is meant to read it once.
int settingsFileReads();
