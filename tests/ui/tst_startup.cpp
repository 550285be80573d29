#include "programstyle.h"
#include "uitestsupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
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

    // With the program's style the pickers show their pictures at full size while closed, and
    // build their lists only when opened: then at the same size, the main window's as wide as
    // every name.
    void pickersBuildTheirListsWhenFirstOpened()
    {
        ProgramFixture program;
        Main &main = program.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        for (const char16_t *name : {u"FGCombo", u"BGCombo"}) {
            auto *picker = program.find<QComboBox>(QString::fromUtf16(name));
            QCOMPARE(picker->iconSize(), QSize(19, 19));
            QVERIFY(picker->findChildren<QAbstractItemView *>().isEmpty());

            picker->showPopup();
            QAbstractItemView *list = picker->view();
            QTRY_VERIFY(list->isVisible());
            QCOMPARE(list->iconSize(), QSize(19, 19));
            QVERIFY2(
                list->width() >= list->sizeHintForColumn(0),
                qPrintable(
                    QStringLiteral("%1 < %2").arg(list->width()).arg(list->sizeHintForColumn(0))));
            QVERIFY(list->width() > picker->width());
            picker->hidePopup();
        }
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
