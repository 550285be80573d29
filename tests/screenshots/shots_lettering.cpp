/*
 * Captures the Options window's Lettering page and a main window whose text is generated with a
 * stored font. Each scene first creates a LetteringSettings object, which points XDG_CONFIG_HOME
 * at a temporary folder so the stored Lettering values land there, and sets the variable back when
 * destroyed. Being declared before the windows, it is destroyed after them.
 */
#include "screenshots.h"

#include "fakeplatform.h"
#include "functions.h"
#include "maincontrols.h"
#include "mainwindow.h"
#include "optionsfrm.h"
#include "prevfrm.h"
#include "settingskeys.h"
#include "settingsstore.h"

#include <QAction>
#include <QFontComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

namespace
{

// A settings folder of its own for the length of a scene, since the scenes store a font.
class LetteringSettings
{
public:
    // The old value is read in the initializer, before the body changes the variable, so the
    // destructor can put it back.
    LetteringSettings() : m_previous(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    }
    ~LetteringSettings() { qputenv("XDG_CONFIG_HOME", m_previous); }
    LetteringSettings(const LetteringSettings &) = delete;
    LetteringSettings &operator=(const LetteringSettings &) = delete;

    bool store(const QString &key, const QString &value) const
    {
        return SaveSetting(SettingsKeys::Application, QStringLiteral("Lettering"), key, value);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// The Lettering page with a font chosen, its sample drawn.
void letteringPage(ShotContext &shots)
{
    LetteringSettings settings;
    FakePlatform platform;
    Functions functions{platform};
    Main main{functions, platform};
    main.show();
    main.findChild<QAction *>(QStringLiteral("ViewMenu_Opt"))->trigger();
    auto *options = main.findChild<OptionsFrm *>();
    if (options == nullptr)
        return;
    // The last tab is taken to be the Lettering page.
    options->OptTabs()->setCurrentIndex(OptionsFrm::PageCount - 1);
    options->findChild<QRadioButton *>(QStringLiteral("FontLettersRadio"))->setChecked(true);
    shots.save(*options, QStringLiteral("options-lettering-font"));
    options->findChild<QSpinBox *>(QStringLiteral("LetteringRowsSpin"))->setValue(8);
    shots.save(*options, QStringLiteral("options-lettering-8-cells"));
    options->close();
}

// Generate with a stored font: a Cyrillic word in the main window and the preview, at a height
// the preview shows whole.
void letteredCyrillic(ShotContext &shots)
{
    LetteringSettings settings;
    // Any failed write ends the scene without a screenshot, since the window would not show the
    // stored font.
    if (!settings.store(QStringLiteral("Mode"), QStringLiteral("font")) ||
        !settings.store(QStringLiteral("Family"), QStringLiteral("DejaVu Sans")) ||
        !settings.store(QStringLiteral("Rows"), QStringLiteral("10")))
        return;
    FakePlatform platform;
    Functions functions{platform};
    Main main{functions, platform};
    main.show();
    transText(main)->setPlainText(QStringLiteral("Мир"));
    goBtn(main)->click();
    shots.save(main, QStringLiteral("lettering-main-cyrillic"));
    main.findChild<QAction *>(QStringLiteral("ViewMenu_Prev"))->trigger();
    // The preview is saved only when the main window hands one back.
    if (PrevFrm *preview = main.previewWindow())
        shots.save(*preview, QStringLiteral("lettering-preview-cyrillic"));
}

// Both scenes register in one initializer; && still runs the second registration because
// registerScene always returns true.
const bool registered =
    registerScene("lettering", letteringPage) && registerScene("lettering-main", letteredCyrillic);

} // namespace
