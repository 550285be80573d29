#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the windows speak. The program's own translations are built in (:/i18n); Qt's
// (its dialogs and standard buttons) come from the system's Qt translations when installed.
// English is the source language: with no translation for the user's languages every text
// stays exactly as written in the code.

// Installs the translators for the first of the locale's languages (QLocale::uiLanguages, so
// LANGUAGE and LANG decide for the system locale) that the program has a translation for,
// replacing any installed before; Qt's own translation follows the same language, so its
// dialogs never speak another language than the windows. Returns the language used, as its
// file names it ("de", "pt_BR"), or empty for English.
QString installTranslations(const QLocale &locale = QLocale::system());

// The languages the program has a translation for, as installTranslations names them.
QStringList translatedLanguages();
