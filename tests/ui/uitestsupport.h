#pragma once

#include "emoticonpictures.h"
#include "fakeplatform.h"
#include "functions.h"
#include "maincontrols.h"
#include "mainwindow.h"
#include "mosaigramversion.h"
#include "programfont.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "testconfig.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

// A fresh settings directory for as long as the object lives, with shortcuts to the options.
class TemporarySettings
{
public:
    TemporarySettings() { m_dir.reset(); }
    QString path() const { return m_dir.path(); }

    // Stores an option as the user's options would.
    static void store(const QString &key, const QString &value)
    {
        QVERIFY(SaveSetting(SettingsKeys::Application, SettingsKeys::Section, key, value));
    }
    static QString stored(const QString &key)
    {
        return GetSetting(SettingsKeys::Application, SettingsKeys::Section, key, QString());
    }

private:
    TestConfigDir m_dir;
};

// The program as app/main.cpp builds it, with a recording platform: one per test.
struct ProgramFixture {
    // What app/main.cpp sets up for the whole program.
    ProgramFixture()
    {
        QApplication::setFont(programFont());
        QApplication::setApplicationVersion(QStringLiteral(MOSAIGRAM_VERSION));
    }

    TemporarySettings settings;
    FakePlatform platform;
    Functions functions{platform};
    std::unique_ptr<Main> main;

    // Creates and shows the main window; call after storing any options it reads at start-up.
    Main &start()
    {
        main = std::make_unique<Main>(functions, platform);
        main->show();
        return *main;
    }

    template <typename T> T *find(const QString &objectName) const
    {
        return main->findChild<T *>(objectName);
    }
};

// The first visible top-level widget of a type (secondary windows open as top-levels).
template <typename T> T *findTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget); window != nullptr && window->isVisible())
            return window;
    }
    return nullptr;
}
