/*
 * Builds the message for a settings file that could not be written, and shows it through the
 * platform as a critical box.
 */
#include "settingsmessages.h"

#include "platform.h"
#include "storedoptions.h"

#include <QCoreApplication>
#include <QDir>

QString settingsSaveFailureText(const QString &problem)
{
    // The stored options file's path, with native separators, fills %1 and the caller's problem
    // fills %2.
    return QCoreApplication::translate(
               "OptionsFrm", "An error was encountered while saving the settings.\n%1: %2")
        .arg(QDir::toNativeSeparators(StoredOptions::filePath()), problem);
}

void showSettingsSaveFailure(Platform &platform, const QString &problem)
{
    platform.showMessage(settingsSaveFailureText(problem),
                         QCoreApplication::translate("OptionsFrm", "Error"),
                         Platform::MessageIcon::Critical);
}
