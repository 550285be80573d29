/*
 * Opens the About box from the Help menu of a main window on a fake platform, saves whichever
 * About window is showing, then saves the logo banner on its own.
 */
#include "aboutfrm.h"
#include "fakeplatform.h"
#include "functions.h"
#include "mainwindow.h"
#include "screenshots.h"

#include <QAction>
#include <QApplication>

namespace
{

void aboutScenes(ShotContext &shots)
{
    FakePlatform platform;
    Functions functions(platform);
    Main main(functions, platform);
    main.show();

    main.findChild<QAction *>(QStringLiteral("HelpMenu_Abt"))->trigger();
    // Lets the window opened by the action appear before the top-level widgets are searched.
    QApplication::processEvents();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *about = qobject_cast<AboutFrm *>(widget); about && about->isVisible()) {
            shots.save(*about, QStringLiteral("about"));
            about->close();
        }
    }
    shots.saveImage(AboutFrm::LogoBanner().toImage(), QStringLiteral("about-logo"));
}

const bool registered = registerScene("about", aboutScenes);

} // namespace
