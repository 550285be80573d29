/*
 * Checks that LetteringFont turns text into a MessageGrid whose GridText rows, separated by
 * "\r\n", hold '1' for an inked cell, and whose RowLines gives the text line each row belongs to.
 * The helpers open DejaVu from a font file or Unifont by family, letter the text and split the
 * rows. The tests then compare grids with each other, as shapes, rather than with fixed bitmaps.
 * They cover whole drawing of several scripts, repeatability, reporting of undrawn characters,
 * right-to-left order, layout margins, shared rows across lines, size limits and font errors.
 */
#include "lettering.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

// As layoutOptionsApplyAsToBlockLetters checks, AllLayout adds a blank column at each side, a
// blank row above and below each line and a blank row between lines; NoLayout adds none.
const LayoutOptions NoLayout{0, 0, 0, 0};
const LayoutOptions AllLayout{1, 1, 1, 0};

LetteringFont openFont(const LetteringChoice &choice)
{
    LetteringFont font = LetteringFont::open(choice);
    // QVERIFY2 returns from the function it is in, so it only compiles in a void function; the
    // lambda gives it one. On failure the test is marked failed and the invalid font is still
    // returned.
    [&] {
        QVERIFY2(font.isValid(), qPrintable(font.error()));
    }();
    return font;
}

LetteringFont dejaVu(int rows = 12)
{
    // The choice is family, file, rows: here the file is the path from MOSAIGRAM_TEST_FONT and the
    // family is left empty; unifont does the reverse.
    return openFont({{}, QStringLiteral(MOSAIGRAM_TEST_FONT), rows});
}

LetteringFont unifont(int rows = 16)
{
    return openFont({u"Unifont"_s, {}, rows});
}

MessageGrid lettered(const LetteringFont &font, const QString &text,
                     const LayoutOptions &options = NoLayout)
{
    MessageGrid grid;
    // A refused text fails the test with the font's explanation, and an empty grid is returned.
    [&] {
        const LetteringResult result = font.letter(text, options, grid);
        QVERIFY2(result.drawn(), qPrintable(result.tooLargeMessage()));
    }();
    return grid;
}

QStringList rowsOf(const MessageGrid &grid)
{
    // A trailing line break leaves an empty last piece, which is dropped, so "10\r\n01\r\n" and
    // "10\r\n01" both give two rows; an empty GridText gives no rows.
    QStringList rows = grid.GridText.split(u"\r\n"_s);
    if (rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// The rows of one text line, without its margin rows.
QStringList lineRows(const MessageGrid &grid, int line)
{
    const QStringList rows = rowsOf(grid);
    QStringList result;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (grid.RowLines.value(r) == line)
            result.append(rows[r]);
    }
    return result;
}

bool columnHasInk(const QStringList &rows, qsizetype column)
{
    return std::any_of(rows.begin(), rows.end(), [&](const QString &row) {
        // A column past the end of a row counts as blank, so rows of different widths can be
        // checked together.
        return column < row.size() && row[column] == u'1';
    });
}

} // namespace

class TestLettering : public QObject
{
    Q_OBJECT

private slots:
    void drawsEveryScriptWhole_data();
    void drawsEveryScriptWhole();
    void sameGridEveryTime();
    void listsWhatNoFontDraws_data();
    void listsWhatNoFontDraws();
    void rightToLeftReadsFromTheRight();
    void layoutOptionsApplyAsToBlockLetters();
    void emptyRowsLeftOutForEveryLine();
    void refusesTooLongTextAndTooLargeGrid();
    void namesAFontThatCannotBeUsed_data();
    void namesAFontThatCannotBeUsed();
};

void TestLettering::drawsEveryScriptWhole_data()
{
    // Unifont at 16 rows draws the East Asian, Hebrew and Arabic rows; DejaVu at 12 rows draws the
    // rest. lines is the number of "\r\n"-separated text lines.
    QTest::addColumn<bool>("unifontFont");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");

    QTest::newRow("Latin, precomposed") << false << u"ŁÓDŹ Zażółć"_s << 1;
    QTest::newRow("Latin, combining marks") << false << u"Ze\u0301 n\u0303o A\u030A"_s << 1;
    QTest::newRow("Greek") << false << u"ΓΕΙΑ ΣΟΥ\r\nγειά"_s << 2;
    QTest::newRow("Cyrillic") << false << u"ПРИВЕТ\r\nЖж"_s << 2;
    QTest::newRow("Japanese") << true << u"こんにちは"_s << 1;
    QTest::newRow("Chinese") << true << u"你好\r\n世界"_s << 2;
    QTest::newRow("Hebrew") << true << u"שלום"_s << 1;
    QTest::newRow("Arabic") << true << u"مرحبا"_s << 1;
}

// Every character drawn, every line the same height, no empty column at either end.
void TestLettering::drawsEveryScriptWhole()
{
    QFETCH(bool, unifontFont);
    QFETCH(QString, text);
    QFETCH(int, lines);
    const int rows = unifontFont ? 16 : 12;
    const LetteringFont font = unifontFont ? unifont(rows) : dejaVu(rows);
    const MessageGrid grid = lettered(font, text, AllLayout);

    QCOMPARE(grid.Unrecognised, QString());
    // Each line: top margin, its rows, bottom margin; a blank row between lines.
    const auto lineHeight = int(lineRows(grid, 0).size()) - (lines > 1 ? 3 : 2);
    // The glyph rows must be more than half the font's rows but no more than all of them: for 12
    // rows, from 7 to 12.
    QVERIFY(lineHeight > rows / 2 && lineHeight <= rows);
    QCOMPARE(grid.GridHeight, lines * (lineHeight + 2) + (lines - 1));
    QCOMPARE(grid.RowLines.size(), grid.GridHeight);
    for (int line = 0; line < lines; ++line) {
        // mid(1, ...) skips the top margin row and keeps only the glyph rows.
        const QStringList cells = lineRows(grid, line).mid(1, lineHeight);
        const qsizetype width = cells.first().size();
        // The blank side columns, then ink in the first and last column of the text.
        QVERIFY(!columnHasInk(cells, 0) && !columnHasInk(cells, width - 1));
        QVERIFY(columnHasInk(cells, 1) && columnHasInk(cells, width - 2));
        // A shorter line may be narrower than the grid, because its rows are not padded to
        // GridWidth.
        QVERIFY(width <= grid.GridWidth);
    }
}

void TestLettering::sameGridEveryTime()
{
    const QString text = u"Ωμέγα Жж ŁÓDŹ"_s;
    // Freshly opened fonts and one font used twice must give equal grids, so the result depends on
    // neither the opening nor earlier calls.
    const MessageGrid first = lettered(dejaVu(), text, AllLayout);
    QCOMPARE(lettered(dejaVu(), text, AllLayout), first);
    const LetteringFont font = dejaVu();
    QCOMPARE(lettered(font, text, AllLayout), lettered(font, text, AllLayout));
}

void TestLettering::listsWhatNoFontDraws_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unrecognised");

    // Each undrawn character is quoted and joined with "', '" in text order, with repeats kept; a
    // character outside the Basic Multilingual Plane is listed whole.
    QTest::newRow("unassigned, in order, every time")
        << u"A\u0378B\U0002FFFDC\u0378"_s << u"'\u0378', '\U0002FFFD', '\u0378"_s;
    QTest::newRow("control character and broken text")
        << u"A\u0007B\uFFFD"_s << u"'\u0007', '\uFFFD"_s;
    // Spaces, tabs, the ideographic space, the zero width joiner and the left-to-right mark are
    // never reported.
    QTest::newRow("white space and joiners never") << u"A \t\u3000B\u200D\u200EC"_s << QString();
}

void TestLettering::listsWhatNoFontDraws()
{
    QFETCH(QString, text);
    QFETCH(QString, unrecognised);
    const LetteringFont font = dejaVu();
    const MessageGrid grid = lettered(font, text);
    QCOMPARE(grid.Unrecognised, unrecognised);
    // What is not drawn leaves no trace: the grid is that of the text without it.
    QString drawnText = text;
    // mid(1) drops the leading quote, and splitting at the separators then yields each listed
    // character, since the list has no closing quote.
    for (const QString &c : unrecognised.mid(1).split(u"', '"_s))
        drawnText.remove(c);
    // Undrawn characters must take up no columns at all.
    QCOMPARE(lettered(font, drawnText).GridText, grid.GridText);
}

// A Hebrew word's first letter is its rightmost one: the word, and below it its first letter
// alone (two lines, so both keep the same rows).
void TestLettering::rightToLeftReadsFromTheRight()
{
    // The second line holds the Hebrew word's first letter alone, drawn in the same grid so that
    // both lines keep the same rows.
    const MessageGrid grid = lettered(unifont(), u"שלום\r\nש"_s);
    const QStringList word = lineRows(grid, 0);
    const QStringList first = lineRows(grid, 1);
    QCOMPARE(word.size(), first.size());
    // More than three times as wide shows that the word drew more than its first letter.
    QVERIFY(word.first().size() > 3 * first.first().size());
    // Each row of the word must end with the lone letter's row, so the first letter sits at the
    // right edge.
    for (qsizetype r = 0; r < word.size(); ++r)
        QVERIFY2(word[r].endsWith(first[r]), qPrintable(word[r] + u" / "_s + first[r]));
}

void TestLettering::layoutOptionsApplyAsToBlockLetters()
{
    const LetteringFont font = dejaVu();
    const QString text = u"Жж\r\nΩ"_s;
    // The expected AllLayout grid is built from the bare rows: '0' at both ends of each row, a
    // blank row two cells wider above and below each line, and a blank row after every line except
    // the last.
    const MessageGrid bare = lettered(font, text);
    const QStringList line0 = lineRows(bare, 0);
    const QStringList line1 = lineRows(bare, 1);
    const qsizetype height = line0.size();

    const MessageGrid all = lettered(font, text, AllLayout);
    QStringList expected;
    const auto addLine = [&](const QStringList &rows, bool last) {
        const QString blank(rows.first().size() + 2, u'0');
        expected.append(blank);
        for (const QString &row : rows)
            expected.append(u'0' + row + u'0');
        expected.append(blank);
        if (!last)
            expected.append(blank);
    };
    addLine(line0, false);
    addLine(line1, true);
    QCOMPARE(rowsOf(all), expected);
    // As with block letters, the last line's bottom margin ends the grid without a line break.
    QVERIFY(!all.GridText.endsWith(u"\r\n"_s));
    QVERIFY(bare.GridText.endsWith(u"\r\n"_s));
    QCOMPARE(all.RowLines, QList<qint32>(height + 3, 0) + QList<qint32>(line1.size() + 2, 1));
    // The grid is as wide as its widest bare line plus the two side columns.
    QCOMPARE(all.GridWidth, std::max(line0.first().size(), line1.first().size()) + 2);
}

// Capitals have no descender rows, but a line with "y" keeps them for every line.
void TestLettering::emptyRowsLeftOutForEveryLine()
{
    const LetteringFont font = dejaVu(16);
    const qsizetype capitals = rowsOf(lettered(font, u"HI"_s)).size();
    const qsizetype withDescender = rowsOf(lettered(font, u"Hy"_s)).size();
    // Fewer rows for "HI" show that rows no glyph inks are left out.
    QVERIFY(capitals < withDescender);
    const MessageGrid both = lettered(font, u"HI\r\nHy"_s);
    // In a two-line text both lines keep the descender rows, because a row is left out only when
    // it is empty in every line.
    QCOMPARE(lineRows(both, 0).size(), withDescender);
    QCOMPARE(lineRows(both, 1).size(), withDescender);
    // Nothing drawn: the lines keep their height, empty, as block letters keep theirs.
    const MessageGrid spaces = lettered(font, u"   "_s);
    QCOMPARE(spaces.GridHeight, 16);
    QCOMPARE(spaces.GridWidth, 0);
}

void TestLettering::refusesTooLongTextAndTooLargeGrid()
{
    const LetteringFont font = dejaVu(32);
    MessageGrid grid;
    grid.GridText = u"stale"_s;
    // 51 characters are refused for length, while the 50 below pass that check and reach the size
    // check. A refusal also replaces the stale grid with an empty MessageGrid.
    QCOMPARE(font.letter(QString(51, u'A'), NoLayout, grid).outcome, LetteringOutcome::TextTooLong);
    QCOMPARE(grid, MessageGrid{});

    // Fifty syllables two ems wide at 32 cells: over 2000 columns.
    grid.GridText = u"stale"_s;
    const LetteringResult result = font.letter(QString(50, QChar(0x1671)), NoLayout, grid);
    QCOMPARE(result.outcome, LetteringOutcome::GridTooLarge);
    QCOMPARE(grid, MessageGrid{});
    QVERIFY(result.width > MaxLetteringGridSide);
    // The message must give the refused size as width by height in cells.
    QVERIFY2(
        result.tooLargeMessage().contains(u"%1 x %2 cells"_s.arg(result.width).arg(result.height)),
        qPrintable(result.tooLargeMessage()));
    // Fewer of them fit.
    QVERIFY(font.letter(QString(30, QChar(0x1671)), NoLayout, grid).drawn());
}

void TestLettering::namesAFontThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("named");

    // named is what the error must contain: the family or path in double quotes, or the accepted
    // row range when 4 rows are asked for. This source file stands for a file that is not a font,
    // and the temporary folder for a path that is a folder.
    QTest::newRow("family not installed")
        << u"No Such Family 123"_s << QString() << 16 << u"\"No Such Family 123\""_s;
    QTest::newRow("missing file") << QString() << u"/nonexistent/font.ttf"_s << 16
                                  << u"\"/nonexistent/font.ttf\""_s;
    QTest::newRow("not a font") << QString() << QStringLiteral(__FILE__) << 16
                                << u"\"%1\""_s.arg(QStringLiteral(__FILE__));
    QTest::newRow("a folder") << QString() << QDir::tempPath() << 16
                              << u"\"%1\""_s.arg(QDir::tempPath());
    QTest::newRow("too few rows") << u"Unifont"_s << QString() << 4 << u"5 to 32"_s;
}

void TestLettering::namesAFontThatCannotBeUsed()
{
    QFETCH(QString, family);
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(QString, named);
    const LetteringFont font = LetteringFont::open({family, file, rows});
    QVERIFY(!font.isValid());
    QVERIFY2(font.error().contains(named), qPrintable(font.error()));
}

QTEST_MAIN(TestLettering)
#include "tst_lettering.moc"
