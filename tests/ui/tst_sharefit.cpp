// The Share window on small and large screens, opened from the main window centred on each: it
// lies wholly on the screen with Copy All, a message's Copy and Close in view, and leaves the
// text box and Generate uncovered wherever the screen has room for that.
#include "uitestsupport.h"

#include "sharewindow.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

// The screens, side by side, in logical pixels: three sizes at scale 1 and at scale 2.
struct TestScreen {
    QString name;
    QSize size;
    bool textStaysClear; // whether the screen has room to leave the text box and Generate clear
    bool choicesWhole;   // whether it has room to show the choices without scrolling them
};
const TestScreen TestScreens[] = {
    {u"1024 x 768"_s, {1024, 768}, true, true},
    {u"1280 x 1024"_s, {1280, 1024}, true, true},
    {u"1920 x 1080"_s, {1920, 1080}, true, true},
    {u"1024 x 768 at 2"_s, {512, 384}, false, false},
    {u"1280 x 1024 at 2"_s, {640, 512}, true, false},
    {u"1920 x 1080 at 2"_s, {960, 540}, true, true},
};

// The offscreen platform's description of those screens.
QByteArray screensConfig()
{
    QJsonArray screens;
    int x = 0;
    for (const TestScreen &screen : TestScreens) {
        screens.append(QJsonObject{{u"name"_s, screen.name},
                                   {u"x"_s, x},
                                   {u"y"_s, 0},
                                   {u"width"_s, screen.size.width()},
                                   {u"height"_s, screen.size.height()},
                                   {u"logicalDpi"_s, 96},
                                   {u"logicalBaseDpi"_s, 96},
                                   {u"dpr"_s, 1}});
        x += screen.size.width();
    }
    return QJsonDocument(QJsonObject{{u"screens"_s, screens}}).toJson();
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

QRect globalRect(const QWidget *widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// Whether the whole control shows: visible, and clipped by none of the widgets it lies in.
bool wholeInView(const QWidget *control)
{
    if (control == nullptr || !control->isVisible())
        return false;
    const QRect shown = globalRect(control);
    for (const QWidget *outer = control->parentWidget(); outer != nullptr;
         outer = outer->parentWidget()) {
        if (!globalRect(outer).contains(shown))
            return false;
        if (outer->isWindow())
            break;
    }
    return true;
}

} // namespace

class ShareFitTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheScreen_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<bool>("textStaysClear");
        QTest::addColumn<bool>("choicesWhole");
        for (const TestScreen &screen : TestScreens)
            QTest::newRow(qPrintable(screen.name))
                << screen.name << screen.textStaysClear << screen.choicesWhole;
    }

    void fitsTheScreen()
    {
        QFETCH(QString, screenName);
        QFETCH(bool, textStaysClear);
        QFETCH(bool, choicesWhole);
        const QScreen *screen = screenNamed(screenName);
        QVERIFY(screen != nullptr);
        const QRect available = screen->availableGeometry();

        ProgramFixture program;
        Main &main = program.start();
        main.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, main.frameGeometry().size(),
                                      available)
                      .topLeft());
        QCOMPARE(main.screen(), screen);
        // Five messages for the classic chat.
        transText(main)->setPlainText(u"HAPPY BIRTHDAY TO YOU AND MANY MORE"_s);
        QTest::mouseClick(goBtn(main), Qt::LeftButton);
        program.find<QAction>(u"FileMenu_Share"_s)->trigger();
        ShareWindow *share = main.shareWindow();
        QVERIFY(QTest::qWaitForWindowExposed(share));
        QCOMPARE(share->parts().size(), 5);

        QVERIFY2(available.contains(share->frameGeometry()),
                 qPrintable(u"%1 x %2 at %3, %4"_s.arg(share->frameGeometry().width())
                                .arg(share->frameGeometry().height())
                                .arg(share->frameGeometry().x())
                                .arg(share->frameGeometry().y())));
        for (const QString &button : {u"CopyAllBtn"_s, u"CopyBtn1"_s, u"CloseBtn"_s})
            QVERIFY2(wholeInView(share->findChild<QWidget *>(button)), qPrintable(button));
        // The messages scroll in what the choices leave them; the choices scroll only when the
        // screen is too small to show them whole.
        const auto *choices = share->findChild<QScrollArea *>(u"ChoicesArea"_s);
        QCOMPARE(!choices->verticalScrollBar()->isVisible() &&
                     !choices->horizontalScrollBar()->isVisible(),
                 choicesWhole);
        if (textStaysClear) {
            QVERIFY(!share->frameGeometry().intersects(globalRect(transText(main))));
            QVERIFY(!share->frameGeometry().intersects(globalRect(goBtn(main))));
        }
    }
};

int main(int argc, char *argv[])
{
    // The screens are the platform's own, described before the application starts.
    QTemporaryDir configDir;
    QFile config(configDir.filePath(u"screens.json"_s));
    if (!configDir.isValid() || !config.open(QIODevice::WriteOnly) ||
        config.write(screensConfig()) < 0)
        return 1;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ShareFitTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharefit.moc"
