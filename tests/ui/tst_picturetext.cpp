// Text shown as pictures: colour emoji drawn once per character, font and pixel ratio, shown in
// a text box in place of the characters, and copied as the characters themselves.
#include "picturetext.h"
#include "plaintextcopy.h"
#include "programfont.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

const QString Angry = u"\U0001F620"_s;
const QString Smiley = u"\U0001F603"_s;
const QString Heart = u"\u2764\uFE0F"_s;
const QString Star = u"\u2B50"_s;

QFont emojiFont()
{
    QFont font = programFont();
    font.setFamilies({u"Noto Color Emoji"_s, programFont().family()});
    font.setPixelSize(16);
    return font;
}

// Whether the picture has a strongly coloured pixel: a colour emoji, not black text.
bool hasColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.hsvSaturation() > 150 && pixel.value() > 150)
                return true;
        }
    }
    return false;
}

} // namespace

class PictureTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(programFont()); }

    void showsAndCopiesTheCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected"); // a copy of the whole box, with its line breaks

        const QString rows = Angry + Smiley + Angry + u'\n' + Smiley + Angry + Smiley;
        QTest::newRow("emoji rows") << rows << rows;
        QTest::newRow("heart with its variation selector, and a star")
            << Heart + Star + Heart << Heart + Star + Heart;
        QTest::newRow("letters and a joined family")
            << u":blank:\U0001F468\u200D\U0001F469\u200D\U0001F467"_s
            << u":blank:\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
        QTest::newRow("an empty row between") << Star + u"\n\n"_s + Star << Star + u"\n\n"_s + Star;
    }

    void showsAndCopiesTheCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, selected);
        PlainTextBox box;
        box.setFont(emojiFont());
        setPictureText(box, text);
        QCOMPARE(box.shownText(), text);
        box.selectAll();
        QCOMPARE(box.selectedPlainText(), selected);
        box.copy();
        const QMimeData *copy = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copy->text(), selected);
        QCOMPARE(copy->formats(), QStringList{u"text/plain"_s});
    }

    void copiesPartOfTheBox()
    {
        PlainTextBox box;
        box.setFont(emojiFont());
        setPictureText(box, Angry + Star + Star + u'\n' + Heart + Angry);
        QTextCursor cursor(box.document());
        cursor.setPosition(1);
        cursor.setPosition(5, QTextCursor::KeepAnchor); // two stars, the break, the heart
        box.setTextCursor(cursor);
        QCOMPARE(box.selectedPlainText(), Star + Star + u'\n' + Heart);
    }

    // The second showing of the same characters draws nothing again: only new characters (or
    // a new font) are drawn, once each.
    void drawsEachCharacterOnce()
    {
        PlainTextBox box;
        box.setFont(emojiFont());
        box.resize(400, 100);
        box.show();
        const QString row = (Angry + Smiley).repeated(100);
        setPictureText(box, row + u'\n' + row);
        QApplication::processEvents();
        const int drawn = ClusterPictures::shared().drawnCount();
        setPictureText(box, row + u'\n' + row + u'\n' + row);
        QApplication::processEvents();
        QCOMPARE(ClusterPictures::shared().drawnCount(), drawn);
        setPictureText(box, row + u"\U0001F44D"_s); // a thumbs up, new here
        QApplication::processEvents();
        QCOMPARE(ClusterPictures::shared().drawnCount(), drawn + 1);
        QFont larger = emojiFont();
        larger.setPixelSize(24);
        box.setFont(larger);
        QApplication::processEvents();
        QVERIFY(ClusterPictures::shared().drawnCount() > drawn + 1);
    }

    // The pictures are the colour emoji, as tall as the font's lines.
    void drawsInColour()
    {
        PlainTextBox box;
        box.setFont(emojiFont());
        setPictureText(box, Heart + Star);
        box.resize(200, 80);
        box.show();
        QVERIFY(hasColour(box.grab().toImage()));
        const ClusterPictures::Picture &heart =
            ClusterPictures::shared().picture(Heart, emojiFont(), 1.0);
        QCOMPARE(heart.size.height(), std::ceil(QFontMetricsF(emojiFont()).height()));
        QVERIFY(heart.size.width() > 0);
        QVERIFY(hasColour(heart.pixmap.toImage()));
    }
};

QTEST_MAIN(PictureTextTest)
#include "tst_picturetext.moc"
