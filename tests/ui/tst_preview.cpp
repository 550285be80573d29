// The preview window on its own: its layout, the stored colour it opens with, DrawPreview,
// ClearPreview, UpdateScrolls and ChangeColour.
#include "previewtestsupport.h"
#include "uitestsupport.h"

#include "emoticon.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace
{

// Emoticon positions passed to DrawPreview and used by shownCells to tell background cells from
// foreground cells.
constexpr int Background = 1;
constexpr int Foreground = 6;
// The colour expected when nothing valid is stored or passed.
const QColor White(255, 255, 255);

// A shown preview over the program's main window, as the "&Preview" item opens it.
struct PreviewFixture {
    // The destructor body runs before the members are destroyed, so the preview is deleted before
    // the program and grid it was built on. If the preview is already gone, the QPointer is null
    // and delete does nothing.
    ProgramFixture program;
    QPointer<PrevFrm> preview;

    PrevFrm &open()
    {
        Main &main = program.start();
        // Built on the program's own grid, so tests that change grid() change what this preview
        // reads.
        preview = new PrevFrm(program.functions.grid(), main);
        preview->show();
        return *preview;
    }
    MessageGrid &grid() { return program.functions.grid(); }
    ~PreviewFixture() { delete preview; }
};

QRect geometryOf(const PrevFrm &preview, const QString &name)
{
    const auto *widget = preview.findChild<QWidget *>(name);
    // An empty QRect for a missing child makes QCOMPARE report a mismatch instead of crashing.
    return widget != nullptr ? widget->geometry() : QRect();
}

// Puts one picture in every cell, so a test can prove that drawing replaces stale pictures.
void fillWithPicture(PrevFrm &preview, int picture)
{
    for (int n = 0; n < PrevFrm::CellCount; ++n)
        preview.PrevPic(n).setPicture(picture);
}

} // namespace

class PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithFixedLayoutAndEmptyCells()
    {
        PreviewFixture fixture;
        PrevFrm &preview = fixture.open();

        QCOMPARE(preview.windowTitle(), QStringLiteral("Mosaigram Preview"));
        QCOMPARE(preview.size(), QSize(513, 305));
        QCOMPARE(preview.minimumSize(), preview.maximumSize());
        QVERIFY(!preview.isModal());
        QVERIFY(!(preview.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(preview.windowFlags() & Qt::WindowMaximizeButtonHint));

        QCOMPARE(geometryOf(preview, QStringLiteral("PrevFrame")), QRect(8, 8, 497, 257));
        QCOMPARE(geometryOf(preview, QStringLiteral("BGShape")), QRect(8, 16, 457, 209));
        QCOMPARE(geometryOf(preview, QStringLiteral("HScroll")), QRect(16, 232, 441, 17));
        QCOMPARE(geometryOf(preview, QStringLiteral("VScroll")), QRect(472, 24, 17, 193));
        QCOMPARE(geometryOf(preview, QStringLiteral("CloseBtn")), QRect(8, 272, 497, 25));

        auto *frame = preview.findChild<QGroupBox *>(QStringLiteral("PrevFrame"));
        auto *closeBtn = preview.findChild<QPushButton *>(QStringLiteral("CloseBtn"));
        QCOMPARE(frame->title(), QStringLiteral("Preview"));
        QCOMPARE(closeBtn->text(), QStringLiteral("Close"));
        QVERIFY(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) < 60);
        QVERIFY(QFontMetrics(closeBtn->font()).height() < closeBtn->height() - 6);

        // The cells lie on the rectangle, row n / 23, column n % 23, within the frame.
        QCOMPARE(preview.findChildren<PreviewCell *>().size(), PrevFrm::CellCount);
        for (int n = 0; n < PrevFrm::CellCount; ++n) {
            const PreviewCell &cell = preview.PrevPic(n);
            QCOMPARE(cell.objectName(), QStringLiteral("PrevPic%1").arg(n));
            QCOMPARE(cell.parentWidget(), frame);
            // Cells step 19 across and 24 down. For example, n = 24 gives column 1, row 1, at (38,
            // 48), so rows are 5 pixels apart and columns touch.
            QCOMPARE(cell.pos(), QPoint(19 + 19 * (n % 23), 24 + 24 * (n / 23)));
            QCOMPARE(cell.size(), QSize(19, 19));
        }

        // Before any result: empty white cells, both bars disabled at 0.
        QCOMPARE(shownCells(preview, Background, Foreground), emptyCells());
        QVERIFY(previewColouredWith(preview, White));
        // A bar has nothing to scroll before a grid exists; steps of 1 move by exactly one row or
        // column.
        for (QScrollBar *bar : {&preview.HScroll(), &preview.VScroll()}) {
            QVERIFY(!bar->isEnabled());
            QCOMPARE(bar->value(), 0);
            QCOMPARE(bar->singleStep(), 1);
            QCOMPARE(bar->pageStep(), 1);
        }
    }

    void opensWithStoredColour_data()
    {
        QTest::addColumn<QString>("key");
        // The two key names differ in spelling; "as the options write it" shows a value stored
        // under the written key is read too.
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<QColor>("expected");

        const QString read = SettingsKeys::PrevBGColourRead;
        const QString written = SettingsKeys::PrevBgColourWritten;
        QTest::newRow("nothing stored") << read << QString() << White;
        // The stored number packs red in the low byte. 255 is full red, 65280 full green and
        // 16711680 full blue.
        QTest::newRow("red") << read << u"255"_s << QColor(255, 0, 0);
        QTest::newRow("as the options write it") << written << u"65280"_s << QColor(0, 255, 0);
        QTest::newRow("blanks around") << read << u"  16711680 "_s << QColor(0, 0, 255);
        // 32767.6 rounds to 32768, which puts 128 in the green byte, giving (0, 128, 0).
        QTest::newRow("fraction rounded") << read << u"32767.6"_s << QColor(0, 128, 0);
        // Text that is not a number reads as 0, black. Negative or too-large values fall back to
        // white instead.
        QTest::newRow("no number reads as black") << read << u"grey"_s << QColor(0, 0, 0);
        QTest::newRow("negative") << read << u"-1"_s << White;
        QTest::newRow("one past white") << read << u"16777216"_s << White;
        QTest::newRow("beyond 32 bits") << read << u"99999999999"_s << White;
        QTest::newRow("overflowing") << read << u"1e400"_s << White;
    }

    void opensWithStoredColour()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QColor, expected);
        PreviewFixture fixture;
        // A null entry leaves settings untouched, testing the default when nothing is stored.
        if (!stored.isNull())
            TemporarySettings::store(key, stored);

        QVERIFY(previewColouredWith(fixture.open(), expected));
    }

    void drawsTheGridCellsInView_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columnOffset");
        QTest::addColumn<int>("rowOffset");
        QTest::addColumn<QStringList>("expected");

        QStringList exactRows;
        QStringList exactCells;
        for (int row = 0; row < 8; ++row) {
            // "1100" repeated seven times is 28 characters, and mid(row % 4, 23) always yields 23.
            // Each row shifts the pattern one step, so a misplaced row or column changes the
            // result.
            const QString pattern = QStringLiteral("1100").repeated(7).mid(row % 4, 23);
            exactRows << pattern;
            exactCells << QString(pattern).replace(u'1', u'F').replace(u'0', u'B');
        }
        // Eight rows of 23 fill the view exactly, with no offset.
        QTest::newRow("exact fit 23 x 8") << gridText(exactRows) << 0 << 0 << exactCells;

        QTest::newRow("rows of their own lengths")
            << gridText({u"101"_s, u"11111"_s, u"1"_s}) << 0 << 0
            << expectedCells({u"FBF"_s, u"FFFFF"_s, u"F"_s});
        QTest::newRow("empty row in the middle") << gridText({u"11"_s, u""_s, u"01"_s}) << 0 << 0
                                                 << expectedCells({u"FF"_s, u""_s, u"BF"_s});
        QTest::newRow("empty first row")
            << u"\r\n11"_s << 0 << 0 << expectedCells({u""_s, u"FF"_s});
        QTest::newRow("final CR LF adds no row")
            << u"11\r\n01\r\n"_s << 0 << 1 << expectedCells({u"BF"_s});
        // "1x02 1": only '1' is foreground; 'x', '0', '2' and the space all give background, so
        // FBBBBF.
        QTest::newRow("other characters use the background")
            << u"1x02 1"_s << 0 << 0 << expectedCells({u"FBBBBF"_s});
        QTest::newRow("nothing to draw") << QString() << 0 << 0 << emptyCells();

        // From column 2, "10110" shows "110", giving FFB. Rows no longer than two characters show
        // nothing.
        QTest::newRow("column offset, short rows empty")
            << gridText({u"10110"_s, u"11"_s, u"1"_s}) << 2 << 0
            << expectedCells({u"FFB"_s, u""_s, u""_s});

        QStringList nineRows;
        for (int row = 0; row < 9; ++row)
            nineRows << QString(row + 1, u'1');
        QTest::newRow("row offset 1 of 9 rows")
            << gridText(nineRows) << 0 << 1
            << expectedCells({u"FF"_s, u"FFF"_s, u"FFFF"_s, u"FFFFF"_s, u"FFFFFF"_s, u"FFFFFFF"_s,
                              u"FFFFFFFF"_s, u"FFFFFFFFF"_s});
        // An offset equal to the row count leaves every cell empty.
        QTest::newRow("below the grid") << gridText({u"1"_s, u"1"_s}) << 0 << 2 << emptyCells();

        // Each row is 30 characters. Offset 7 shows columns 7 to 29, 23 cells, with the only '1'
        // in the last one: 22 B then F.
        const QString wide = QString(29, u'0') + u'1';
        QTest::newRow("last column in view")
            << gridText({wide, wide}) << 7 << 0
            << expectedCells({QString(22, u'B') + u'F', QString(22, u'B') + u'F'});
    }

    void drawsTheGridCellsInView()
    {
        QFETCH(QString, text);
        QFETCH(int, columnOffset);
        QFETCH(int, rowOffset);
        QFETCH(QStringList, expected);
        PreviewFixture fixture;
        PrevFrm &preview = fixture.open();
        fillWithPicture(preview, 20); // whatever was shown before must not remain

        // DrawPreview takes 16-bit offsets, while the data table stores int.
        DrawPreview(preview, text, static_cast<qint16>(columnOffset),
                    static_cast<qint16>(rowOffset), Background, Foreground);

        QCOMPARE(shownCells(preview, Background, Foreground), expected);
    }

    void readsPicksByTheirNumber_data()
    {
        QTest::addColumn<QString>("backgroundPick");
        QTest::addColumn<QString>("foregroundPick");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("plain") << u"1"_s << u"6"_s << expectedCells({u"FB"_s});
        // positionFromText accepts surrounding blanks, a leading zero and a whole-valued fraction,
        // so " 01" and "6.0" read as 1 and 6.
        QTest::newRow("padded") << u" 01"_s << u"6.0"_s << expectedCells({u"FB"_s});
        // No emoticon to show: the cell stays empty instead of showing a wrong picture.
        QTest::newRow("no foreground") << u"1"_s << QString() << expectedCells({u".B"_s});
        // An out-of-range background empties only the background cells; the foreground cell still
        // draws.
        QTest::newRow("background out of range") << u"21"_s << u"6"_s << expectedCells({u"F."_s});
    }

    void readsPicksByTheirNumber()
    {
        QFETCH(QString, backgroundPick);
        QFETCH(QString, foregroundPick);
        QFETCH(QStringList, expected);
        PreviewFixture fixture;
        PrevFrm &preview = fixture.open();

        DrawPreview(preview, QStringLiteral("10"), 0, 0,
                    EmoticonCatalogue::positionFromText(backgroundPick),
                    EmoticonCatalogue::positionFromText(foregroundPick));

        QCOMPARE(shownCells(preview, Background, Foreground), expected);
    }

    void clearRemovesPicturesAndKeepsColour()
    {
        PreviewFixture fixture;
        PrevFrm &preview = fixture.open();
        const QColor teal(0, 128, 128);
        // The colour is set before drawing, so the check after ClearPreview shows that clearing
        // left it alone.
        preview.ChangeColour(valueFromColour(teal));
        DrawPreview(preview, gridText({u"101"_s, u"1"_s}), 0, 0, Background, Foreground);

        ClearPreview(preview);

        QCOMPARE(shownCells(preview, Background, Foreground), emptyCells());
        QVERIFY(previewColouredWith(preview, teal));
    }

    void fitsScrollBarsToTheGrid_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        // The expected maxima are height minus 8 and width minus 23, at least 0. For example, 23
        // by 305 gives 15 and 282.
        QTest::addColumn<int>("verticalMaximum"); // 0 and disabled when the grid fits
        QTest::addColumn<int>("horizontalMaximum");

        QTest::newRow("no grid") << 0 << 0 << 0 << 0;
        QTest::newRow("exact fit") << 8 << 23 << 0 << 0;
        QTest::newRow("one row more") << 9 << 23 << 1 << 0;
        QTest::newRow("one column more") << 8 << 24 << 0 << 1;
        QTest::newRow("big love heart") << 9 << 11 << 1 << 0;
        QTest::newRow("long and wide") << 23 << 305 << 15 << 282;
    }

    void fitsScrollBarsToTheGrid()
    {
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(int, verticalMaximum);
        QFETCH(int, horizontalMaximum);
        PreviewFixture fixture;
        PrevFrm &preview = fixture.open();
        // Scrolling a 40 by 40 grid to 5 and 7 first proves UpdateScrolls sends both values back
        // to 0.
        fixture.grid().GridHeight = 40;
        fixture.grid().GridWidth = 40;
        preview.UpdateScrolls();
        preview.VScroll().setValue(5);
        preview.HScroll().setValue(7);

        fixture.grid().GridHeight = height;
        fixture.grid().GridWidth = width;
        preview.UpdateScrolls();

        QCOMPARE(preview.VScroll().value(), 0);
        QCOMPARE(preview.VScroll().minimum(), 0);
        QCOMPARE(preview.VScroll().maximum(), verticalMaximum);
        QCOMPARE(preview.VScroll().isEnabled(), verticalMaximum > 0);
        QCOMPARE(preview.HScroll().value(), 0);
        QCOMPARE(preview.HScroll().minimum(), 0);
        QCOMPARE(preview.HScroll().maximum(), horizontalMaximum);
        QCOMPARE(preview.HScroll().isEnabled(), horizontalMaximum > 0);
    }

    void recoloursShapeAndCellsKeepingPictures_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("green") << 65280 << QColor(0, 255, 0);
        QTest::newRow("black") << 0 << QColor(0, 0, 0);
        QTest::newRow("white") << 16777215 << White;
        // Values outside 0 to 16777215 give white, not the previous colour. The test sets red
        // first, so keeping it would fail.
        QTest::newRow("no colour: too big") << 16777216 << White;
        QTest::newRow("no colour: negative") << -65536 << White;
    }

    void recoloursShapeAndCellsKeepingPictures()
    {
        QFETCH(int, colour);
        QFETCH(QColor, expected);
        PreviewFixture fixture;
        PrevFrm &preview = fixture.open();
        preview.ChangeColour(255);
        DrawPreview(preview, gridText({u"10"_s, u"01"_s}), 0, 0, Background, Foreground);

        preview.ChangeColour(colour);

        QVERIFY(previewColouredWith(preview, expected));
        // Recolouring must not redraw or clear the pictures drawn in red.
        QCOMPARE(shownCells(preview, Background, Foreground), expectedCells({u"FB"_s, u"BF"_s}));
    }

    // The cell paints its colour and lays the picture over it: where the picture is
    // transparent the colour shows, elsewhere the picture does.
    void picturesShowTheColourThroughTransparentPixels()
    {
        PreviewFixture fixture;
        PrevFrm &preview = fixture.open();
        const QColor magenta(255, 0, 255);
        preview.ChangeColour(valueFromColour(magenta));
        DrawPreview(preview, QStringLiteral("1"), 0, 0, Background, Foreground);

        const QImage picture = EmoticonPictures::picture(Foreground).toImage();
        const QImage shown = preview.PrevPic(0).grab().toImage();
        QCOMPARE(shown.size(), picture.size());
        int transparent = 0;
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor source = picture.pixelColor(x, y);
                // Only fully transparent and fully opaque source pixels are checked; partly
                // transparent ones blend with the colour and are skipped.
                if (source.alpha() == 0) {
                    QCOMPARE(shown.pixelColor(x, y), magenta);
                    ++transparent;
                } else if (source.alpha() == 255) {
                    QCOMPARE(shown.pixelColor(x, y).rgb(), source.rgb());
                    ++opaque;
                }
            }
        }
        // Both counts must be positive, or the loop could pass without testing either case.
        QVERIFY(transparent > 0);
        QVERIFY(opaque > 0);
    }
};

QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
