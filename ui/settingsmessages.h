#pragma once

#include <QString>

class Platform;

// What a window tells the user when the settings file could not be written: the file and the
// reason, in a critical box titled "Error". The choices stay in the window.
QString settingsSaveFailureText(const QString &problem);
void showSettingsSaveFailure(Platform &platform, const QString &problem);
