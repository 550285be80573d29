/*
 * Tests the shared Functions object and the EmoticonPictures images without opening the main
 * window. Functions is built on a FakePlatform whose messages and exitCodes lists the tests read
 * back, and it can be given a replacement translation routine to force a failure.
 * TemporarySettings gives each test its own settings store that TemporarySettings::store writes
 * into. TranslateText reads its layout options from that store on each call and fills grid(). The
 * picture tests walk every catalogue position from 1 to EmoticonCatalogue::Count.
 */
#include "uitestsupport.h"

#include "emoticon.h"

#include <QImage>

// The run's shared functions and the pictures every window shows.
class MainFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    // The same Functions object translates twice, with the two space options stored in between.
    // The second grid is two wider and two taller (8×5 becomes 10×7), so the options are read
    // again on each call rather than kept from the first one.
    void translationReadsTheOptionsEveryTime()
    {
        TemporarySettings settings;
        FakePlatform platform;
        Functions functions(platform);

        QVERIFY(functions.TranslateText(QStringLiteral("HI")));
        QCOMPARE(functions.grid().GridWidth, 8);
        QCOMPARE(functions.grid().GridHeight, 5);

        TemporarySettings::store(SettingsKeys::ShowLeftSpace, QStringLiteral("1"));
        TemporarySettings::store(SettingsKeys::ShowTopSpace, QStringLiteral("1"));
        QVERIFY(functions.TranslateText(QStringLiteral("HI")));
        QCOMPARE(functions.grid().GridWidth, 10);
        QCOMPARE(functions.grid().GridHeight, 7);
        QVERIFY(platform.messages.isEmpty());
    }

    // Length is counted with each line break as two characters, CR and LF. So 25 breaks make
    // exactly 50 and are accepted, while one more letter makes 51 and is refused, just as 50 and
    // 51 plain letters are.
    void translationRefusesMoreThanFiftyCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("50 letters") << QString(50, u'M') << true;
        QTest::newRow("51 letters") << QString(51, u'M') << false;
        QTest::newRow("25 line breaks") << QStringLiteral("\r\n").repeated(25) << true;
        QTest::newRow("25 line breaks and a letter")
            << QStringLiteral("\r\n").repeated(25) + u'A' << false;
    }

    void translationRefusesMoreThanFiftyCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        TemporarySettings settings;
        FakePlatform platform;
        Functions functions(platform);
        functions.grid().GridText = QStringLiteral("1");
        functions.grid().GridHeight = 1;

        QCOMPARE(functions.TranslateText(text), accepted);

        if (accepted) {
            QVERIFY(platform.messages.isEmpty());
            // Accepted text, even text made only of line breaks, leaves a grid with at least one
            // row.
            QVERIFY(functions.grid().GridHeight > 0);
            return;
        }
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(platform.messages.first().text,
                 QStringLiteral("The text you entered is too long, please shorten it."));
        QCOMPARE(platform.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(platform.messages.first().icon, Platform::MessageIcon::Exclamation);
        // A refusal leaves no partial grid behind and does not end the program, unlike the thrown
        // failure below.
        QCOMPARE(functions.grid(), MessageGrid{});
        QVERIFY(!platform.exited());
    }

    // The replacement routine writes into the grid and then throws std::bad_alloc. TranslateText
    // catches it and returns false. It raises exactly one critical box and asks the platform for
    // exactly one exit, with a nonzero code.
    void unexpectedFailureShowsTheCriticalBoxAndEnds()
    {
        TemporarySettings settings;
        FakePlatform platform;
        Functions functions(platform,
                            [](const QString &, const LayoutOptions &, MessageGrid &grid) -> bool {
                                grid.GridText = QStringLiteral("1");
                                throw std::bad_alloc();
                            });

        QVERIFY(!functions.TranslateText(QStringLiteral("HI")));

        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(platform.messages.first().text,
                 QStringLiteral("An unknown error occured during translation."));
        QCOMPARE(platform.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(platform.messages.first().icon, Platform::MessageIcon::Critical);
        QCOMPARE(platform.exitCodes.size(), 1);
        QVERIFY(platform.exitCodes.first() != 0);
    }

    // One row per catalogue entry, named after the entry, so a failing picture is reported by
    // name.
    void picturesAreNineteenSquareWithTransparentCorners_data()
    {
        QTest::addColumn<int>("position");
        for (const Emoticon &entry : EmoticonCatalogue::entries())
            QTest::newRow(qPrintable(entry.name)) << entry.position;
    }

    void picturesAreNineteenSquareWithTransparentCorners()
    {
        QFETCH(int, position);
        const QImage picture = EmoticonPictures::picture(position).toImage();
        QCOMPARE(picture.size(), QSize(19, 19));
        QVERIFY(picture.hasAlphaChannel());
        // The corners are at 0 and Size - 1 on each axis, and each of the four must be fully
        // transparent.
        const int last = EmoticonPictures::Size - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(picture.pixelColor(corner).alpha(), 0);
        // Something is drawn: not a blank picture.
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                opaque += picture.pixelColor(x, y).alpha() == 255 ? 1 : 0;
        }
        // 19 * 19 / 4 is 90 in integer arithmetic, so at least 91 of the 361 pixels must be fully
        // opaque.
        QVERIFY(opaque > 19 * 19 / 4);
    }

    void picturesAreDistinct()
    {
        // Every pair with a < b is compared once. QImage inequality compares pixel data, so two
        // entries sharing one picture fail, and the message names both positions.
        for (int a = 1; a <= EmoticonCatalogue::Count; ++a) {
            for (int b = a + 1; b <= EmoticonCatalogue::Count; ++b) {
                QVERIFY2(EmoticonPictures::picture(a).toImage() !=
                             EmoticonPictures::picture(b).toImage(),
                         qPrintable(QStringLiteral("pictures %1 and %2 are alike").arg(a).arg(b)));
            }
        }
    }

    void windowIconIsThirtyTwoSquare()
    {
        const QIcon icon = EmoticonPictures::windowIcon();
        QVERIFY(!icon.isNull());
        // The icon must offer a 32×32 size; other sizes may be present as well.
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    }
};

QTEST_MAIN(MainFunctionsTest)
#include "tst_mainfunctions.moc"
