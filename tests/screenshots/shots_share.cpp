#include "screenshots.h"

#include "controls.h"
#include "fakeplatform.h"
#include "functions.h"
#include "maincontrols.h"
#include "mainwindow.h"
#include "presets.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "sharewindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace
{

// The program with the Share window opened from the File menu.
struct ShareScene {
    FakePlatform platform;
    Functions functions{platform};
    Main main{functions, platform};
    ShareWindow *share = nullptr;

    // Each scene starts from the built-in choices (the scenes share one settings folder).
    ShareScene()
    {
        for (const char *key : {"Style", "Chat", "CustomForeground", "CustomBackground",
                                "PictureScale", "PictureTransparent"})
            (void)SaveSetting(SettingsKeys::Application, QStringLiteral("Share"),
                              QString::fromLatin1(key), QString());
        main.show();
        main.findChild<QAction *>(QStringLiteral("FileMenu_Share"))->trigger();
        share = main.shareWindow();
        // As it opens where the screen has room for it whole: the offscreen screen is small.
        share->resize(860, 720);
    }

    void generate(const QString &text, int foreground, int background)
    {
        selectPosition(main.findChild<QComboBox *>(QStringLiteral("FGCombo")), foreground);
        selectPosition(main.findChild<QComboBox *>(QStringLiteral("BGCombo")), background);
        transText(main)->setPlainText(text);
        goBtn(main)->click();
    }

    void choose(const QString &comboName, const QString &id)
    {
        auto *combo = share->findChild<QComboBox *>(comboName);
        combo->setCurrentIndex(combo->findData(id));
    }
};

const bool registered = registerScene("share", [](ShotContext &shots) {
    {
        ShareScene scene;
        scene.choose(QStringLiteral("StyleCombo"), QStringLiteral("codes"));
        shots.save(*scene.share, QStringLiteral("share-no-picture"));
    }
    {
        // The birthday wish in emoji, hearts on stars, for Mastodon: one post.
        ShareScene scene;
        scene.generate(QStringLiteral("HAPPY\nBIRTHDAY\nTO YOU"), 15, 17);
        scene.choose(QStringLiteral("StyleCombo"), QStringLiteral("emoji"));
        scene.choose(QStringLiteral("ChatCombo"), QStringLiteral("mastodon"));
        shots.save(*scene.share, QStringLiteral("share-emoji-mastodon"));
    }
    {
        // A preset in shortcodes for a limit of the user's own.
        ShareScene scene;
        const Preset &preset = PresetTable::slot(1);
        scene.main.ApplyPreset(preset.PresetRows, preset.PresetBG, preset.PresetFG,
                               preset.PresetWidth, preset.PresetHeight);
        scene.choose(QStringLiteral("StyleCombo"), QStringLiteral("shortcodes"));
        scene.choose(QStringLiteral("ChatCombo"), QStringLiteral("custom"));
        scene.share->findChild<QSpinBox *>(QStringLiteral("LimitSpin"))->setValue(700);
        shots.save(*scene.share, QStringLiteral("share-preset-shortcodes-custom-limit"));
    }
    {
        // Custom texts, one of them breaking a rule: copying is off until it is mended.
        ShareScene scene;
        scene.generate(QStringLiteral("HI"), 6, 1);
        scene.choose(QStringLiteral("StyleCombo"), QStringLiteral("custom"));
        auto *fg = scene.share->findChild<QLineEdit *>(QStringLiteral("CustomFGBox"));
        fg->setText(QStringLiteral(":partyparrot:"));
        emit fg->textEdited(fg->text());
        auto *bg = scene.share->findChild<QLineEdit *>(QStringLiteral("CustomBGBox"));
        bg->setText(QStringLiteral("   "));
        emit bg->textEdited(bg->text());
        shots.save(*scene.share, QStringLiteral("share-custom-problem"));
        // The longest sentences: a direction control, and a right-to-left letter.
        fg->setText(QStringLiteral("\u202Ea"));
        emit fg->textEdited(fg->text());
        bg->setText(QStringLiteral("\u05D0"));
        emit bg->textEdited(bg->text());
        shots.save(*scene.share, QStringLiteral("share-custom-mirrored"));
    }
    {
        // The picture section: "HELLO WORLD" at twice the size on a transparent background,
        // just copied.
        ShareScene scene;
        scene.generate(QStringLiteral("HELLO WORLD"), 6, 1);
        scene.share->findChild<QSpinBox *>(QStringLiteral("ScaleSpin"))->setValue(2);
        scene.share->findChild<QCheckBox *>(QStringLiteral("TransparentCheck"))->setChecked(true);
        scene.share->findChild<QPushButton *>(QStringLiteral("CopyPictureBtn"))->click();
        shots.save(*scene.share, QStringLiteral("share-picture-copied"));
    }
    {
        // One row longer than the classic limit: no split can help.
        ShareScene scene;
        scene.generate(QString(40, u'W'), 6, 1);
        shots.save(*scene.share, QStringLiteral("share-row-too-long"));
    }
});

} // namespace
