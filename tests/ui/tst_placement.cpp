// Where the preview opens beside the main window: the rule on screens of several sizes and
// with the main window in several places.
#include "placement.h"

#include <QTest>

namespace
{

// The preview's frame and the main window's frame as a common window manager draws them.
constexpr QSize Preview(515, 330);
constexpr QSize MainFrame(611, 440);
constexpr int Gap = 8;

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
};

QTEST_GUILESS_MAIN(PlacementTest)
#include "tst_placement.moc"
