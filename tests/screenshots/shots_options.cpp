#include "screenshots.h"

#include "fakeplatform.h"
#include "functions.h"
#include "maincontrols.h"
#include "mainwindow.h"
#include "optionsfrm.h"
#include "prevfrm.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "storedoptions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace
{

// A settings folder of its own for the length of a scene, since the scene saves options.
class OwnSettings
{
public:
    OwnSettings()
        : m_hadUserConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
          m_userConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    }
    ~OwnSettings()
    {
        if (m_hadUserConfig)
            qputenv("XDG_CONFIG_HOME", m_userConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    OwnSettings(const OwnSettings &) = delete;
    OwnSettings &operator=(const OwnSettings &) = delete;

private:
    QTemporaryDir m_dir;
    bool m_hadUserConfig;
    QByteArray m_userConfig;
};

// The program with the Options window opened from the View menu.
struct OptionsScene {
    OwnSettings settings;
    FakePlatform platform;
    Functions functions{platform};
    Main main{functions, platform};

    OptionsScene() { main.show(); }

    OptionsFrm *openOptions()
    {
        main.findChild<QAction *>(QStringLiteral("ViewMenu_Opt"))->trigger();
        return main.findChild<OptionsFrm *>();
    }
};

QPushButton &button(OptionsFrm &options, const char *name)
{
    return *options.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Each page as the window opens with nothing stored, the longest emoticon names, the open
// picker and a chosen colour.
void optionsPages(ShotContext &shots)
{
    OptionsScene scene;
    OptionsFrm *options = scene.openOptions();
    if (options == nullptr)
        return;
    const char *const names[OptionsFrm::PageCount] = {"options-general", "options-presets",
                                                      "options-text", "options-preview",
                                                      "options-lettering"};
    for (int page = 0; page < OptionsFrm::PageCount; ++page) {
        options->OptTabs()->setCurrentIndex(page);
        shots.save(*options, QString::fromLatin1(names[page]));
    }

    options->OptTabs()->setCurrentIndex(0);
    auto *foreground = options->findChild<QComboBox *>(QStringLiteral("FGCombo"));
    foreground->setCurrentIndex(8);
    options->findChild<QComboBox *>(QStringLiteral("BGCombo"))->setCurrentIndex(6);
    shots.save(*options, QStringLiteral("options-general-longest-names"));
    foreground->showPopup();
    shots.save(*foreground->view()->window(), QStringLiteral("options-picker-open"));
    foreground->hidePopup();

    options->OptTabs()->setCurrentIndex(2);
    options->findChild<QCheckBox *>(QStringLiteral("ExtCharsCheck"))->setChecked(true);
    shots.save(*options, QStringLiteral("options-text-extended-on"));

    options->OptTabs()->setCurrentIndex(3);
    scene.platform.nextColour = QColor(0, 128, 192);
    button(*options, "ColorBtn").click();
    shots.save(*options, QStringLiteral("options-preview-colour-chosen"));
    options->close();
}

// Apply with the preview open recolours it at once, pictures and all.
void previewRecoloured(ShotContext &shots)
{
    OptionsScene scene;
    transText(scene.main)->setPlainText(QStringLiteral("HI"));
    goBtn(scene.main)->click();
    scene.main.findChild<QAction *>(QStringLiteral("ViewMenu_Prev"))->trigger();
    OptionsFrm *options = scene.openOptions();
    if (options == nullptr || scene.main.previewWindow() == nullptr)
        return;
    options->OptTabs()->setCurrentIndex(3);
    scene.platform.nextColour = QColor(255, 220, 120);
    button(*options, "ColorBtn").click();
    button(*options, "ApllyBtn").click();
    shots.save(*scene.main.previewWindow(), QStringLiteral("options-applied-to-preview"));
    button(*options, "CancelBtn").click();
}

// A recorded message as the real platform shows it.
void saveMessage(ShotContext &shots, const FakePlatform::Message &message, const QString &name)
{
    QMessageBox box(QMessageBox::Critical, message.title, message.text, QMessageBox::Ok);
    box.show();
    shots.save(box, name);
}

// Stored values that do not fit: the message names them, the window opens with their defaults.
// A failed save: the message names the file and the reason, the window stays.
void optionsFaults(ShotContext &shots)
{
    OptionsScene scene;
    if (!SaveSetting(SettingsKeys::Application, SettingsKeys::Section, SettingsKeys::ShowLeftSpace,
                     QStringLiteral("5")) ||
        !SaveSetting(SettingsKeys::Application, SettingsKeys::Section, SettingsKeys::DefFGEmoti,
                     QStringLiteral("21")))
        return;
    OptionsFrm *options = scene.openOptions();
    if (options == nullptr || scene.platform.messages.isEmpty())
        return;
    saveMessage(shots, scene.platform.messages.last(), QStringLiteral("options-load-error"));
    shots.save(*options, QStringLiteral("options-opened-after-load-error"));

    // A folder in the settings file's place: the save fails.
    const QString file = StoredOptions::filePath();
    QFile::remove(file);
    QDir().mkpath(file);
    button(*options, "ApllyBtn").click();
    saveMessage(shots, scene.platform.messages.last(), QStringLiteral("options-save-error"));
    options->close();
}

const bool registered = registerScene("options", optionsPages) &&
                        registerScene("options-preview", previewRecoloured) &&
                        registerScene("options-faults", optionsFaults);

} // namespace
