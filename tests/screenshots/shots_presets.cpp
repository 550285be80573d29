#include "fakeplatform.h"
#include "functions.h"
#include "mainwindow.h"
#include "presetfrm.h"
#include "screenshots.h"

#include <QApplication>
#include <QTreeWidget>

namespace
{

void presetScenes(ShotContext &shots)
{
    FakePlatform platform;
    Functions functions(platform);
    Main main(functions, platform);
    main.show();

    auto *presets = new PresetFrm(main);
    presets->Open();
    shots.save(*presets, QStringLiteral("presets"));

    presets->findChild<QTreeWidget *>(QStringLiteral("PresetList"))
        ->setCurrentItem(
            presets->findChild<QTreeWidget *>(QStringLiteral("PresetList"))->topLevelItem(2));
    shots.save(*presets, QStringLiteral("presets-third-row"));
    presets->close();
}

const bool registered = registerScene("presets", presetScenes);

} // namespace
