#include "fakeplatform.h"
#include "functions.h"
#include "mainwindow.h"
#include "presetfrm.h"
#include "screenshots.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

// Presses "Load Preset" in the main window and returns the presets window it opens.
PresetFrm *openPresets(Main &main)
{
    main.findChild<QPushButton *>(QStringLiteral("PresetBtn"))->click();
    QApplication::processEvents();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *presets = qobject_cast<PresetFrm *>(widget); presets && presets->isVisible())
            return presets;
    }
    return nullptr;
}

void presetScenes(ShotContext &shots)
{
    FakePlatform platform;
    Functions functions(platform);
    Main main(functions, platform);
    main.show();

    PresetFrm *presets = openPresets(main);
    shots.save(*presets, QStringLiteral("presets"));

    // "LOL (Funny)" chosen and loaded: the main window shows it with the text entry locked.
    auto *list = presets->findChild<QTreeWidget *>(QStringLiteral("PresetList"));
    list->setCurrentItem(list->topLevelItem(2));
    shots.save(*presets, QStringLiteral("presets-third-row"));
    presets->findChild<QPushButton *>(QStringLiteral("LoadBtn"))->click();
    shots.save(main, QStringLiteral("presets-loaded-lol-funny"));

    openPresets(main)->findChild<QPushButton *>(QStringLiteral("LoadBtn"))->click();
    shots.save(main, QStringLiteral("presets-loaded-heart"));
}

const bool registered = registerScene("presets", presetScenes);

} // namespace
