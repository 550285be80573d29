#include "programstyle.h"
#include "uitestsupport.h"

#include <QAction>
#include <QFile>

namespace
{

// The image-format plugins (GIF, ICO, JPEG...) this process has loaded so far.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (!plugins.contains(path))
                plugins << path;
        }
    }
    return plugins;
}

} // namespace

// The program reads its own pictures as PNG without making Qt load every image plugin.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new ProgramStyle); }

    void showingTheWindowsLoadsNoImagePlugin()
    {
        ProgramFixture program;
        Main &main = program.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.grab();
        QApplication::setWindowIcon(EmoticonPictures::windowIcon());
        for (const char *item : {"ViewMenu_Opt", "HelpMenu_Abt"}) {
            program.find<QAction>(QString::fromLatin1(item))->trigger();
            QWidget *window = QApplication::activeWindow();
            if (window != nullptr && window != &main) {
                window->grab();
                window->close();
            }
        }
        QCOMPARE(loadedImagePlugins(), QStringList());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
