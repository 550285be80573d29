/*
 * Checks renderMosaigram, mosaigramPictureSize, writePng, encodePng and pngFileName. A grid cell
 * holding '1' is drawn as the Foreground emoticon and any other cell as the Background one, each
 * 19 pixels square, 19 pixels apart across and 24 apart down, inside fixed margins.
 * expectedPicture rebuilds that layout by hand from EmoticonImages, and compareImages checks the
 * renderer's output against it pixel by pixel. The file tests run in a temporary folder, sometimes
 * made current and sometimes under FileSizeLimit, and check that a failed write leaves the old
 * file and the folder as they were.
 */
#include "emoticonimages.h"
#include "filesizelimit.h"
#include "mosaigramrenderer.h"
#include "pngfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace
{

constexpr int Background = 1; // Open-mouthed smiley
constexpr int Foreground = 6; // Angry smiley

// Only GridText is set, so the renderer is exercised on the grid text alone, with every other
// field left at its default.
MessageGrid gridOf(const QString &gridText)
{
    MessageGrid grid;
    grid.GridText = gridText;
    return grid;
}

RenderedPicture render(const QString &gridText, int scale = 1, bool transparent = false,
                       const QColor &background = Qt::white)
{
    // The braces give the scale, whether the picture is transparent, and the background colour, in
    // that order.
    return renderMosaigram(gridOf(gridText), Background, Foreground,
                           {scale, transparent, background});
}

// What a picture pixel looks like laid over the background: colour where it is opaque, the
// background where it is transparent.
QRgb over(QRgb picture, QRgb background)
{
    // mix rounds to nearest: alpha 128 over a top of 255 and a bottom of 0 gives (32640 + 127) /
    // 255 = 128. The result is always opaque.
    const int alpha = qAlpha(picture);
    const auto mix = [alpha](int top, int bottom) {
        return (top * alpha + bottom * (255 - alpha) + 127) / 255;
    };
    return qRgb(mix(qRed(picture), qRed(background)), mix(qGreen(picture), qGreen(background)),
                mix(qBlue(picture), qBlue(background)));
}

// The picture expected for a grid at scale 1, pixel by pixel: the background everywhere, then
// the picture of each grid cell at column 11 + 19 c, row 8 + 24 r. Rows are given one string
// each, so this does not depend on how the renderer splits the grid text.
QImage expectedPicture(const QStringList &rows, bool transparent, const QColor &background)
{
    qsizetype columns = 0;
    for (const QString &row : rows)
        columns = std::max(columns, row.size());
    // Width is 11 + 19 per column + 10. Height is 8 + 24 per row, but the last row adds only its
    // 19 pixels and no 5-pixel gap, then 14. For example, 3 columns by 2 rows give 78 x 65.
    QImage image(11 + 19 * int(columns) + 10, 8 + 24 * int(rows.size() - 1) + 19 + 14,
                 QImage::Format_ARGB32);
    image.fill(transparent ? QColor(Qt::transparent) : background);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            // Any character other than '1' picks the background emoticon. Cells past the end of a
            // short row are never drawn and keep the fill.
            const QImage &picture =
                EmoticonImages::image(rows[r][c] == u'1' ? Foreground : Background);
            for (int y = 0; y < 19; ++y) {
                for (int x = 0; x < 19; ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    image.setPixel(11 + 19 * c + x, 8 + 24 * r + y,
                                   transparent ? pixel : over(pixel, background.rgb()));
                }
            }
        }
    }
    return image;
}

bool sameColour(QRgb a, QRgb b, int tolerance)
{
    // Alpha must match exactly; only the colour channels may differ by the tolerance.
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && qAlpha(a) == qAlpha(b);
}

// Compares pixel by pixel and names the first pixel that differs. A tolerance allows for the
// rounding of half-transparent picture pixels laid over a colour.
void compareImages(const QImage &actual, const QImage &expected, int tolerance = 0)
{
    // A failing check here returns only from this helper, and the test function goes on with the
    // failure recorded.
    QCOMPARE(actual.size(), expected.size());
    // Both images are converted to one format, so pixel() gives comparable values whatever format
    // the renderer chose.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < e.height(); ++y) {
        for (int x = 0; x < e.width(); ++x) {
            // QFAIL stops at the first differing pixel, so a wrong picture gives one message
            // rather than thousands.
            if (!sameColour(a.pixel(x, y), e.pixel(x, y), tolerance))
                QFAIL(qPrintable(u"pixel %1, %2 is #%3, expected #%4"_s.arg(x)
                                     .arg(y)
                                     .arg(a.pixel(x, y), 8, 16, QChar(u'0'))
                                     .arg(e.pixel(x, y), 8, 16, QChar(u'0'))));
        }
    }
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file yields empty bytes, which compare like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class RenderTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsEveryCellAsItsPicture_data();
    void drawsEveryCellAsItsPicture();
    void sizeFollowsGridAndScale_data();
    void sizeFollowsGridAndScale();
    void enlargesPixelForPixel_data();
    void enlargesPixelForPixel();
    void opaquePictureHasNoAlphaChannel();
    void refuses_data();
    void refuses();

    void writesPngThatReadsBack();
    void replacesAnExistingFile();
    void failedWriteLeavesTheTargetWhole_data();
    void failedWriteLeavesTheTargetWhole();
    void proposesAFileNameFromWhatItShows_data();
    void proposesAFileNameFromWhatItShows();
};

void RenderTest::drawsEveryCellAsItsPicture_data()
{
    QTest::addColumn<QString>("gridText");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QColor>("background");

    // A trailing line break adds no row: both ragged cases expect four rows, one of them empty.
    const QString twoRows = u"10\r\n01\r\n"_s;
    const QStringList twoRowsSplit{u"10"_s, u"01"_s};
    QTest::newRow("white") << twoRows << twoRowsSplit << false << QColor(Qt::white);
    QTest::newRow("coloured") << twoRows << twoRowsSplit << false << QColor(10, 120, 230);
    QTest::newRow("transparent") << twoRows << twoRowsSplit << true << QColor(Qt::white);
    // Cells beyond the end of a shorter row, and a whole empty row, show only the background;
    // any character other than "1" is a background cell.
    QTest::newRow("ragged rows") << u"101\r\n1\r\n\r\n0x1"_s
                                 << QStringList{u"101"_s, u"1"_s, QString(), u"0x1"_s} << false
                                 << QColor(200, 30, 40);
    QTest::newRow("ragged rows, transparent")
        << u"101\r\n1\r\n\r\n0x1\r\n"_s << QStringList{u"101"_s, u"1"_s, QString(), u"0x1"_s}
        << true << QColor(Qt::black);
}

void RenderTest::drawsEveryCellAsItsPicture()
{
    QFETCH(QString, gridText);
    QFETCH(QStringList, rows);
    QFETCH(bool, transparent);
    QFETCH(QColor, background);

    const RenderedPicture picture = render(gridText, 1, transparent, background);
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    // Opaque pictures are allowed a difference of 1 for rounding in over; transparent ones must
    // match exactly.
    compareImages(picture.image, expectedPicture(rows, transparent, background),
                  transparent ? 0 : 1);

    // Spot checks that do not rely on the reference: the gap between the first two rows and
    // the top-left margin are the background.
    const QRgb gap = picture.image.pixel(11 + 5, 8 + 19 + 2);
    const QRgb corner = picture.image.pixel(0, 0);
    if (transparent) {
        QCOMPARE(qAlpha(gap), 0);
        QCOMPARE(qAlpha(corner), 0);
    } else {
        // background.rgb() has alpha 255, so this also checks that the opaque picture is fully
        // opaque there.
        QCOMPARE(gap, background.rgb());
        QCOMPARE(corner, background.rgb());
    }
}

void RenderTest::sizeFollowsGridAndScale_data()
{
    QTest::addColumn<QString>("gridText");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("size");

    // 11 + 19 per column + 10 wide; 8 + 24 per row, less the 5-pixel gap after the last, + 14.
    const QString threeByTwo = u"101\r\n010"_s;
    QTest::newRow("3 x 2, scale 1") << threeByTwo << 1 << QSize(78, 65);
    QTest::newRow("3 x 2, scale 2") << threeByTwo << 2 << QSize(156, 130);
    QTest::newRow("3 x 2, scale 8") << threeByTwo << 8 << QSize(624, 520);
    // One cell gives 11 + 19 + 10 = 40 by 8 + 19 + 14 = 41.
    QTest::newRow("one cell") << u"1"_s << 1 << QSize(40, 41);
    // The 5-cell row gives 116 x 89 at scale 1, so 348 x 267 at scale 3.
    QTest::newRow("widest row decides") << u"1\r\n10101\r\n11"_s << 3 << QSize(348, 267);
    const QString widest = QStringList(7, QString(301, u'1')).join(u"\r\n"_s);
    // 301 columns give 11 + 5719 + 10 = 5740, and 7 rows give 8 + 144 + 33 = 185.
    QTest::newRow("widest Mosaigram") << widest << 1 << QSize(5740, 185);
    const QString tallest = QStringList(407, u"0"_s).join(u"\r\n"_s);
    // 407 rows give 8 + 24 * 406 + 33 = 9785, times 4 is 39140; one column is 40, times 4 is 160.
    QTest::newRow("tallest Mosaigram, scale 4") << tallest << 4 << QSize(160, 39140);
}

void RenderTest::sizeFollowsGridAndScale()
{
    QFETCH(QString, gridText);
    QFETCH(int, scale);
    QFETCH(QSize, size);

    const RenderedPicture picture = render(gridText, scale);
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(picture.image.size(), size);
    // The size told before drawing is the size drawn.
    const PictureSize told = mosaigramPictureSize(gridOf(gridText), scale);
    QCOMPARE(QSize(int(told.width), int(told.height)), size);
}

void RenderTest::enlargesPixelForPixel_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("transparent");
    // Scales 2 to 8 are drawn opaque, and one transparent case checks that alpha is enlarged too.
    for (int scale = 2; scale <= 8; ++scale)
        QTest::addRow("scale %d", scale) << scale << false;
    QTest::newRow("scale 5, transparent") << 5 << true;
}

// Nearest neighbour: every pixel of the scale-1 picture becomes a square of identical pixels.
void RenderTest::enlargesPixelForPixel()
{
    QFETCH(int, scale);
    QFETCH(bool, transparent);

    const QString gridText = u"10\r\n011"_s;
    const RenderedPicture small = render(gridText, 1, transparent, QColor(50, 60, 70));
    const RenderedPicture large = render(gridText, scale, transparent, QColor(50, 60, 70));
    QVERIFY(small.ok() && large.ok());
    QCOMPARE(large.image.size(), small.image.size() * scale);
    for (int y = 0; y < large.image.height(); ++y) {
        for (int x = 0; x < large.image.width(); ++x) {
            // Integer division maps each large pixel back to its source pixel: at scale 3, x 7
            // reads small x 2.
            if (large.image.pixel(x, y) != small.image.pixel(x / scale, y / scale))
                QFAIL(qPrintable(u"pixel %1, %2 differs from the small picture"_s.arg(x).arg(y)));
        }
    }
}

void RenderTest::opaquePictureHasNoAlphaChannel()
{
    // An opaque picture carries no alpha channel; a transparent one does.
    QVERIFY(!render(u"1"_s).image.hasAlphaChannel());
    QVERIFY(render(u"1"_s, 1, true).image.hasAlphaChannel());
}

void RenderTest::refuses_data()
{
    QTest::addColumn<QString>("gridText");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("foreground");
    QTest::addColumn<QString>("reason");

    // 1 column by 1700 rows at scale 8: 320 x 326536 pixels, about 104 megapixels.
    const QString tooTall = QStringList(1700, u"1"_s).join(u"\r\n"_s);
    QTest::newRow("over 100 megapixels") << tooTall << 8 << Foreground << u"100.0 megapixels"_s;
    QTest::newRow("scale 0") << u"1"_s << 0 << Foreground << u"scale"_s;
    QTest::newRow("scale 9") << u"1"_s << 9 << Foreground << u"scale"_s;
    // An empty grid text has no rows and is refused.
    QTest::newRow("no rows") << QString() << 1 << Foreground << u"no Mosaigram"_s;
    // 21 is not the index of any emoticon.
    QTest::newRow("no emoticon 21") << u"1"_s << 1 << 21 << u"emoticons"_s;
}

void RenderTest::refuses()
{
    QFETCH(QString, gridText);
    QFETCH(int, scale);
    QFETCH(int, foreground);
    QFETCH(QString, reason);

    const RenderedPicture picture =
        renderMosaigram(gridOf(gridText), Background, foreground, {scale, false, Qt::white});
    QVERIFY(!picture.ok());
    // A refused picture carries a null image alongside its error.
    QVERIFY(picture.image.isNull());
    QVERIFY2(picture.error.contains(reason), qPrintable(picture.error));
}

void RenderTest::writesPngThatReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"hello.png"_s);
    // Both passes write to the same path, so the second pass also overwrites the first picture.
    for (const bool transparent : {false, true}) {
        const RenderedPicture picture = render(u"101\r\n1"_s, 2, transparent, QColor(1, 2, 3));
        QCOMPARE(writePng(picture.image, path), QString());
        compareImages(QImage(path), picture.image);

        QImage fromBytes;
        QVERIFY(fromBytes.loadFromData(encodePng(picture.image), "png"));
        compareImages(fromBytes, picture.image);
    }
    // Only the written file may remain in the folder, with no temporary files beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"hello.png"_s});
}

void RenderTest::replacesAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"picture.png"_s);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x')); // longer than the new picture: nothing of it may remain
    old.close();

    const QImage image = render(u"1"_s).image;
    QCOMPARE(writePng(image, path), QString());
    // The file must equal the freshly encoded bytes exactly, so the old, longer contents are
    // replaced rather than overwritten in place.
    QCOMPARE(contentsOf(path), encodePng(image));
}

void RenderTest::failedWriteLeavesTheTargetWhole_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("fileSizeLimit");

    // The failures are a missing parent folder, a parent that is a regular file, a target that is
    // a folder, and a write cut short by the file size limit.
    QTest::newRow("folder missing") << u"missing/picture.png"_s << false;
    QTest::newRow("parent is a file") << u"old.png/picture.png"_s << false;
    QTest::newRow("target is a folder") << u"folder"_s << false;
    // Writing stops part way, as on a full disk; the old file must survive it.
    QTest::newRow("disk full") << u"old.png"_s << true;
}

void RenderTest::failedWriteLeavesTheTargetWhole()
{
    QFETCH(QString, target);
    QFETCH(bool, fileSizeLimit);

    QTemporaryDir dir;
    const QByteArray oldPicture = "the old picture";
    QFile old(dir.filePath(u"old.png"_s));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(oldPicture);
    old.close();
    // The nested folder makes "folder" non-empty, so a write that removed or replaced it would be
    // noticed.
    QVERIFY(QDir(dir.path()).mkpath(u"folder/inside"_s));
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // At scale 8 the encoded PNG is large enough to be cut off half way by the limit.
    const QImage image = render(u"10101\r\n01010"_s, 8).image;
    // Relative to the folder, as a user would type it: a message cuts a long path.
    const QString home = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The scope guard restores the current folder even when a later check returns early.
    const auto restore = qScopeGuard([&home] { QDir::setCurrent(home); });
    const QString path = target;
    QString error;
    if (fileSizeLimit) {
        // The limit is half the encoded size and lives only in this block, so it is lifted before
        // the checks below read files.
        const FileSizeLimit limit(static_cast<rlim_t>(encodePng(image).size() / 2));
        error = writePng(image, path);
    } else {
        error = writePng(image, path);
    }

    // The error must name the path as the user gave it, in native separators.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(contentsOf(old.fileName()), oldPicture);
    QVERIFY(QFileInfo(dir.filePath(u"folder/inside"_s)).isDir());
    // No temporary file is left beside the target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void RenderTest::proposesAFileNameFromWhatItShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");

    // Names are lowercased, each run of other characters becomes one hyphen, hyphens are trimmed
    // from the ends, and ".png" is appended.
    QTest::newRow("text") << u"HELLO WORLD"_s << u"hello-world.png"_s;
    QTest::newRow("lines") << u"HAPPY\r\nBIRTHDAY\r\nTO YOU"_s << u"happy-birthday-to-you.png"_s;
    QTest::newRow("preset") << u"Big love heart"_s << u"big-love-heart.png"_s;
    QTest::newRow("signs in a run") << u"LOL (Surprised)"_s << u"lol-surprised.png"_s;
    QTest::newRow("signs at the ends") << u"  ♥ I <3 U! ♥ "_s << u"i-3-u.png"_s;
    QTest::newRow("digits") << u"2027"_s << u"2027.png"_s;
    // When nothing usable is left, and for empty input, the fallback name is used.
    QTest::newRow("nothing drawable left") << u"?! ♥"_s << u"mosaigram.png"_s;
    QTest::newRow("empty") << QString() << u"mosaigram.png"_s;
    // É is dropped, not turned into e.
    QTest::newRow("accents are not kept") << u"CAFÉ"_s << u"caf.png"_s;
    // Dots and slashes become separators, so the proposed name can neither lead into another
    // folder nor start with a dot.
    QTest::newRow("no folder or hidden file") << u"../.x/y"_s << u"x-y.png"_s;
}

void RenderTest::proposesAFileNameFromWhatItShows()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(pngFileName(name), fileName);
}

// QTEST_GUILESS_MAIN runs the tests with only a QCoreApplication, so rendering and PNG writing are
// checked without a GUI application.
QTEST_GUILESS_MAIN(RenderTest)
#include "tst_render.moc"
