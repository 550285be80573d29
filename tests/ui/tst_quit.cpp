#include "uitestsupport.h"

#include "prevfrm.h"
#include "qtplatform.h"

#include <QAction>
#include <QTimer>

#include <cstdlib>

// The real platform ends the program through the event loop, so Qt shuts down as usual (and
// hands the clipboard to the desktop's clipboard manager) instead of the process vanishing.
class QuitTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_settings.emplace(); }

    void quitHidesEveryWindowAndEndsTheEventLoop()
    {
        QtPlatform platform;
        Functions functions(platform);
        Main main(functions, platform);
        main.show();
        main.findChild<QAction *>(QStringLiteral("ViewMenu_Prev"))->trigger();
        QWidget *preview = findTopLevel<PrevFrm>();
        QVERIFY(preview != nullptr && preview->isVisible());

        QTimer::singleShot(0, &main, [&main] {
            main.findChild<QAction *>(QStringLiteral("FileMenu_Quit"))->trigger();
        });
        QCOMPARE(QApplication::exec(), EXIT_SUCCESS);
        QVERIFY(!main.isVisible());
        QVERIFY(!preview->isVisible());
    }

    void aFailureEndsTheEventLoopWithItsStatus()
    {
        QtPlatform platform;
        QWidget window;
        window.show();
        QTimer::singleShot(0, &window, [&platform] { platform.exitNow(3); });
        QCOMPARE(QApplication::exec(), 3);
        QVERIFY(!window.isVisible());
    }

    void anEndAskedForBeforeTheEventLoopRunsStillEndsIt()
    {
        QtPlatform platform;
        platform.exitNow(4);
        QCOMPARE(QApplication::exec(), 4);
    }

private:
    std::optional<TemporarySettings> m_settings;
};

QTEST_MAIN(QuitTest)
#include "tst_quit.moc"
