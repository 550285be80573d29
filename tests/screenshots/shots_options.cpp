#include "screenshots.h"

#include "fakeplatform.h"
#include "functions.h"
#include "mainwindow.h"
#include "optionsfrm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace
{

// The Options window on each of its four pages as it opens with nothing stored, and the
// Preview Options page once a colour has been chosen.
void optionsPages(ShotContext &shots)
{
    QTemporaryDir settingsDir;
    const bool hadUserConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray userConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());

    FakePlatform platform;
    Functions functions(platform);
    Main main(functions, platform);
    main.show();
    main.findChild<QAction *>(QStringLiteral("ViewMenu_Opt"))->trigger();
    if (auto *options = main.findChild<OptionsFrm *>()) {
        const char *const names[OptionsFrm::PageCount] = {"options-general", "options-presets",
                                                          "options-text", "options-preview"};
        for (int page = 0; page < OptionsFrm::PageCount; ++page) {
            options->OptTabs()->setCurrentIndex(page);
            shots.save(*options, QString::fromLatin1(names[page]));
        }
        auto *foreground = options->findChild<QComboBox *>(QStringLiteral("FGCombo"));
        foreground->setCurrentIndex(8);
        options->findChild<QComboBox *>(QStringLiteral("BGCombo"))->setCurrentIndex(6);
        options->OptTabs()->setCurrentIndex(0);
        shots.save(*options, QStringLiteral("options-general-longest-names"));
        foreground->showPopup();
        shots.save(*foreground->view()->window(), QStringLiteral("options-picker-open"));
        foreground->hidePopup();
        options->OptTabs()->setCurrentIndex(3);
        platform.nextColour = QColor(0, 128, 192);
        options->findChild<QPushButton *>(QStringLiteral("ColorBtn"))->click();
        shots.save(*options, QStringLiteral("options-preview-colour-chosen"));
        options->close();
    }
    if (hadUserConfig)
        qputenv("XDG_CONFIG_HOME", userConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

const bool registered = registerScene("options", optionsPages);

} // namespace
