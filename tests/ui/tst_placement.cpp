// Where the preview and the Share window open beside the main window: the rules on screens of
// several sizes and scales, with the main window in several places.
#include "placement.h"

#include <QStyle>
#include <QTest>

#include <algorithm>

namespace
{

// The preview's frame and the main window's frame as a common window manager draws them.
constexpr QSize Preview(515, 330);
constexpr QSize MainFrame(611, 440);
constexpr int Gap = 8;

// The Share window: the size it opens at, the least that shows its choices whole and the
// least height at which its choices and messages scroll.
constexpr QSize ShareWanted(860, 720);
constexpr QSize ShareLeast(620, 305);
constexpr int ShareSqueezed = 250;

// What a window manager draws around the windows (in logical pixels: at scale 2 its title bar
// is half as high): the main window has no handle at the bottom, as it cannot be resized.
struct Decorations {
    QMargins main;
    QMargins share;
};
Decorations decorationsAt(int scale)
{
    return scale == 1 ? Decorations{{1, 20, 1, 1}, {1, 20, 1, 5}}
                      : Decorations{{1, 10, 1, 1}, {1, 10, 1, 3}};
}

// The Share window's needs with the main window's client area at `mainAt`: its frame, and its
// text box and Generate button to keep clear.
BesideOwner shareBesideMain(QPoint mainAt, int scale)
{
    const Decorations decorations = decorationsAt(scale);
    BesideOwner needs;
    needs.wanted = ShareWanted;
    needs.least = ShareLeast;
    needs.squeezedHeight = ShareSqueezed;
    needs.frame = decorations.share;
    needs.owner = QRect(mainAt, QSize(609, 420)).marginsAdded(decorations.main);
    needs.keepClear = {QRect(mainAt + QPoint(16, 42), QSize(265, 97)),
                       QRect(mainAt + QPoint(152, 146), QSize(129, 25))};
    needs.gap = Gap;
    return needs;
}

qint64 covered(const QRect &window, const QList<QRect> &parts)
{
    qint64 area = 0;
    for (const QRect &part : parts) {
        const QRect both = window.intersected(part);
        area += both.isEmpty() ? 0 : qint64(both.width()) * both.height();
    }
    return area;
}

// The screens the Share window must fit, in logical pixels: three sizes at scale 1 and 2.
struct Screen {
    const char *name;
    QRect available;
    int scale;
};
const Screen Screens[] = {
    {"1024 x 768", {0, 0, 1024, 768}, 1},      {"1280 x 1024", {0, 0, 1280, 1024}, 1},
    {"1920 x 1080", {0, 0, 1920, 1080}, 1},    {"1024 x 768 at 2", {0, 0, 512, 384}, 2},
    {"1280 x 1024 at 2", {0, 0, 640, 512}, 2}, {"1920 x 1080 at 2", {0, 0, 960, 540}, 2},
};

} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void opensBesideOrCoveringTheLeast_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<QPoint>("expected");

        const QRect small(0, 0, 1280, 1024);
        const QRect wide(0, 0, 1920, 1080);
        QTest::newRow("wide screen, centred: to the right")
            << wide << QPoint(654, 320) << QPoint(654 + 611 + Gap, 320);
        QTest::newRow("at the left edge: to the right")
            << small << QPoint(0, 0) << QPoint(611 + Gap, 0);
        QTest::newRow("at the right edge: to the left")
            << small << QPoint(669, 100) << QPoint(669 - Gap - 515, 100);
        QTest::newRow("at the top, no room beside: below")
            << small << QPoint(340, 0) << QPoint(340, 440 + Gap);
        QTest::newRow("at the bottom, no room beside: above")
            << small << QPoint(335, 584) << QPoint(335, 584 - Gap - 330);
        QTest::newRow("to the right, lowered onto the screen")
            << wide << QPoint(0, 900) << QPoint(611 + Gap, 1080 - 330);
        // 1280 x 1024 with the main window centred: no side has room. Covering 180 columns
        // at the left beats 181 at the right; the 38 rows below tie with those above.
        QTest::newRow("centred on 1280 x 1024: the corner covering least")
            << small << QPoint(335, 292) << QPoint(0, 1024 - 330);
        QTest::newRow("a panel at the bottom: above it")
            << QRect(0, 0, 1280, 994) << QPoint(335, 277) << QPoint(0, 994 - 330);
        QTest::newRow("centred, a little to the left: the right corner")
            << small << QPoint(300, 292) << QPoint(1280 - 515, 1024 - 330);
        QTest::newRow("partly off the screen at the left")
            << small << QPoint(-100, 50) << QPoint(-100 + 611 + Gap, 50);
        QTest::newRow("second screen at the right")
            << QRect(1280, 0, 1920, 1080) << QPoint(1280 + 1200, 100)
            << QPoint(1280 + 1200 - Gap - 515, 100);
        QTest::newRow("screen smaller than the window: its top left")
            << QRect(0, 0, 480, 320) << QPoint(0, 0) << QPoint(0, 0);
    }

    void opensBesideOrCoveringTheLeast()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, mainAt);
        QFETCH(QPoint, expected);

        const QRect owner(mainAt, MainFrame);
        const QPoint place = placeBeside(Preview, owner, available, Gap);
        QCOMPARE(place, expected);
        const QRect window(place, Preview);
        if (Preview.width() <= available.width() && Preview.height() <= available.height())
            QVERIFY(available.contains(window));
    }

    // Wherever the main window stands on a 1280 x 1024 screen, the preview lies on the screen
    // and covers no more of the main window than the best corner of the screen would.
    void alwaysOnTheScreen()
    {
        const QRect available(0, 0, 1280, 1024);
        const auto covered = [](const QRect &window, const QRect &owner) {
            const QRect part = window.intersected(owner);
            return part.isEmpty() ? 0 : part.width() * part.height();
        };
        for (int x = -200; x <= 1000; x += 25) {
            for (int y = -100; y <= 900; y += 25) {
                const QRect owner(QPoint(x, y), MainFrame);
                const QRect window(placeBeside(Preview, owner, available, Gap), Preview);
                const QString where = QStringLiteral("main window at %1, %2").arg(x).arg(y);
                QVERIFY2(available.contains(window), qPrintable(where));
                int leastCorner = covered(QRect(QPoint(0, 0), Preview), owner);
                for (const QPoint corner :
                     {QPoint(1280 - 515, 0), QPoint(0, 1024 - 330), QPoint(1280 - 515, 1024 - 330)})
                    leastCorner = std::min(leastCorner, covered(QRect(corner, Preview), owner));
                QVERIFY2(covered(window, owner) <= leastCorner, qPrintable(where));
            }
        }
    }

    void shareWindowFitsAndKeepsTheTextClear_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<QRect>("expected");

        const QRect small(0, 0, 1024, 768);
        const QRect middle(0, 0, 1280, 1024);
        const QRect wide(0, 0, 1920, 1080);
        // The main window centred, as it opens: beside it where the screen has room (one
        // column more at the left), else as large as the room beside the text allows.
        QTest::newRow("1920 x 1080: left of the main window")
            << wide << 1 << QPoint(656, 330) << QRect(0, 310, 647, 745);
        QTest::newRow("1280 x 1024: right of the text, over the results")
            << middle << 1 << QPoint(336, 302) << QRect(625, 279, 655, 745);
        QTest::newRow("1024 x 768: below the text and Generate")
            << small << 1 << QPoint(208, 174) << QRect(162, 353, 862, 415);
        // At scale 2 the room below Generate is lower than the choices: they scroll.
        QTest::newRow("1920 x 1080 at 2: below Generate, squeezed")
            << QRect(0, 0, 960, 540) << 2 << QPoint(176, 60) << QRect(98, 239, 862, 301);
        QTest::newRow("1280 x 1024 at 2: below Generate, squeezed")
            << QRect(0, 0, 640, 512) << 2 << QPoint(16, 46) << QRect(0, 225, 640, 287);
        // The main window larger than the screen: the Share window fills the screen's width,
        // as low as it works, at the bottom where it covers least of Generate.
        QTest::newRow("1024 x 768 at 2: nothing stays clear")
            << QRect(0, 0, 512, 384) << 2 << QPoint(-48, -18) << QRect(0, 121, 512, 263);
        // Elsewhere on the screen.
        QTest::newRow("main window at the top left: below it, larger than at its right")
            << middle << 1 << QPoint(1, 20) << QRect(0, 449, 862, 575);
        QTest::newRow("main window at the top right: below Generate, over the least of it")
            << small << 1 << QPoint(414, 20) << QRect(0, 199, 862, 569);
        QTest::newRow("a panel at the bottom: right of the text, above the panel")
            << QRect(0, 0, 1280, 994) << 1 << QPoint(336, 287) << QRect(625, 249, 655, 745);
        QTest::newRow("second screen at the right")
            << QRect(1280, 0, 1920, 1080) << 1 << QPoint(1280 + 656, 330)
            << QRect(1280, 310, 647, 745);
    }

    void shareWindowFitsAndKeepsTheTextClear()
    {
        QFETCH(QRect, available);
        QFETCH(int, scale);
        QFETCH(QPoint, mainAt);
        QFETCH(QRect, expected);

        const BesideOwner needs = shareBesideMain(mainAt, scale);
        const QRect window = placeResizableBeside(needs, available);
        QCOMPARE(window, expected);
        QVERIFY(available.contains(window));
    }

    // Wherever the main window stands, on each screen: the Share window lies on the screen, at
    // least as large as shows its choices whole unless the screen is smaller or it is squeezed
    // (as low as it works) to keep the text clear, and it covers no more of the text box and
    // Generate than it would at its least size in any corner of the screen.
    void shareWindowAlwaysOnTheScreen()
    {
        for (const Screen &screen : Screens) {
            const QRect &available = screen.available;
            for (int x = -200; x <= available.width() - 400; x += 40) {
                for (int y = -100; y <= available.height() - 300; y += 40) {
                    const BesideOwner needs = shareBesideMain(QPoint(x, y), screen.scale);
                    const QRect window = placeResizableBeside(needs, available);
                    const QByteArray where = QByteArray(screen.name) + ", main window at " +
                                             QByteArray::number(x) + ", " + QByteArray::number(y);
                    QVERIFY2(available.contains(window), where);

                    const QSize least =
                        needs.least.grownBy(needs.frame).boundedTo(available.size());
                    const int squeezed = ShareSqueezed + needs.frame.top() + needs.frame.bottom();
                    QVERIFY2(window.width() >= least.width(), where);
                    QVERIFY2(window.height() >= least.height() ||
                                 window.height() == std::min(squeezed, least.height()) ||
                                 covered(window, needs.keepClear) == 0,
                             where);

                    const qint64 textCovered = covered(window, needs.keepClear);
                    for (const Qt::Alignment corner :
                         {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignTop,
                          Qt::AlignLeft | Qt::AlignBottom, Qt::AlignRight | Qt::AlignBottom}) {
                        const QRect atCorner =
                            QStyle::alignedRect(Qt::LeftToRight, corner, least, available);
                        QVERIFY2(textCovered <= covered(atCorner, needs.keepClear), where);
                    }
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(PlacementTest)
#include "tst_placement.moc"
