#include "screenshots.h"

#include "fakeplatform.h"
#include "functions.h"
#include "maincontrols.h"
#include "mainwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace
{

// The main window with a recording platform, shown offscreen.
struct MainScene {
    FakePlatform platform;
    Functions functions{platform};
    Main main{functions, platform};

    MainScene() { main.show(); }

    void generate(const QString &text)
    {
        transText(main)->setPlainText(text);
        transText(main)->moveCursor(QTextCursor::End);
        goBtn(main)->click();
    }

    QComboBox *picker(const char16_t *name)
    {
        return main.findChild<QComboBox *>(QString::fromUtf16(name));
    }
};

void shootMainWindow(ShotContext &shots)
{
    {
        MainScene scene;
        shots.save(scene.main, QStringLiteral("main-start"));
    }
    {
        MainScene scene;
        scene.generate(QStringLiteral("HI"));
        shots.save(scene.main, QStringLiteral("main-hi"));
    }
    {
        // Two lines, characters without a letter pattern and a result for a boosted box.
        MainScene scene;
        scene.generate(QStringLiteral("Hi!\nYou?"));
        shots.save(scene.main, QStringLiteral("main-two-lines-unrecognised"));
    }
    {
        MainScene scene;
        scene.generate(QStringLiteral("Hello there"));
        shots.save(scene.main, QStringLiteral("main-boosted"));
    }
    {
        MainScene scene;
        scene.picker(u"FGCombo")->setCurrentIndex(19);
        scene.picker(u"BGCombo")->setCurrentIndex(14);
        scene.generate(QStringLiteral("Mosaigram generator"));
        shots.save(scene.main, QStringLiteral("main-too-long"));
    }
    {
        // Back to the start: the five number boxes alike again.
        MainScene scene;
        scene.generate(QStringLiteral("Hello there"));
        clearBtn(scene.main)->click();
        shots.save(scene.main, QStringLiteral("main-cleared"));
    }
    {
        // Hebrew letters among the characters without a pattern: the list still reads left
        // to right in the order typed.
        MainScene scene;
        scene.generate(QStringLiteral("HI \u05E9\u05DC\u05D5\u05DD!"));
        shots.save(scene.main, QStringLiteral("main-unrecognised-hebrew"));
    }
    {
        MainScene scene;
        QComboBox *picker = scene.picker(u"FGCombo");
        picker->showPopup();
        QApplication::processEvents();
        shots.save(*picker->view()->window(), QStringLiteral("main-picker-open"));
        picker->hidePopup();
    }
}

const bool registered = registerScene("main", shootMainWindow);

} // namespace
