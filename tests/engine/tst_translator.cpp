/*
 * Tests the translator, which draws text as a grid of '1' and '0' cells with five glyph rows per
 * text line, and the layout options for margins, blank rows between lines and extended characters.
 * Expected grids are built from hand-copied glyph rows with line, framed, zeros and gridOf. They
 * are compared with the GridText, GridHeight, GridWidth and Unrecognised that translated()
 * produces. Other tests cover translateText's 50-character limit and how it clears the grid on
 * refusal, line-break conversion in toCrLf, and code-point counting. The rest check that
 * GlyphTable and ExtendedGlyphTable have well-formed glyphs that are told apart from one another.
 */
#include "extendedglyphtable.h"
#include "glyphtable.h"
#include "translatedgrid.h"
#include "translator.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

const QString CrLf = QStringLiteral("\r\n");

// Rows joined the way the grid writes them: each followed by CR LF, except the last one when
// the grid ends with a bottom margin row.
QString gridOf(const QStringList &rows, bool breakAfterLast = true)
{
    // EmptyLine's five empty rows become four CR LFs between them plus one closing CR LF, so an
    // empty text line shows in the grid as five CR LFs in a row.
    return rows.join(CrLf) + (breakAfterLast ? CrLf : QString());
}

// H (4 wide), one blank column, then I (3 wide): "1001" + "0" + "111" gives the 8-cell "10010111".
const QStringList HI = {QStringLiteral("10010111"), QStringLiteral("10010010"),
                        QStringLiteral("11110010"), QStringLiteral("10010010"),
                        QStringLiteral("10010111")};
const QStringList A = {QStringLiteral("111"), QStringLiteral("101"), QStringLiteral("111"),
                       QStringLiteral("101"), QStringLiteral("101")};
const QStringList B = {QStringLiteral("1110"), QStringLiteral("1001"), QStringLiteral("1110"),
                       QStringLiteral("1001"), QStringLiteral("1110")};
// The rows of a text line with nothing drawn on it: five rows, each empty.
const QStringList EmptyLine = {{}, {}, {}, {}, {}};

// Wraps each row in margin columns, such as the "0" on each side that a left and right margin add.
QStringList framed(const QStringList &rows, const QString &left, const QString &right)
{
    QStringList result;
    for (const QString &row : rows)
        result << left + row + right;
    return result;
}

QString zeros(int count)
{
    return QString(count, u'0');
}

// Values go in LayoutOptions' member order: left margin, top margin, space between lines. In the
// tests below, left 2 and between 5 add nothing, and top 5 adds only the top row.
LayoutOptions layout(double left, double top, double between)
{
    return {left, top, between};
}

// Sets extendedChars on a copy of options. The tests show only 1 turns extended characters on,
// while 0 and 2 leave them off.
LayoutOptions extended(double extendedChars, LayoutOptions options = {})
{
    options.extendedChars = extendedChars;
    return options;
}

// One text line: the glyphs' rows side by side, a blank column between neighbours.
QStringList line(const QList<QStringList> &glyphs)
{
    QStringList rows(5);
    // No separator column comes before the first glyph, so a line is the sum of its glyph widths
    // plus one per neighbour. HAPPY 2027! is 34 + 10 = 44.
    for (qsizetype g = 0; g < glyphs.size(); ++g) {
        for (int r = 0; r < 5; ++r)
            rows[r] += (g > 0 ? u"0"_s : QString()) + glyphs[g][r];
    }
    return rows;
}

// Hand copies of font glyph rows, compared cell by cell with translated output. A space is one
// blank column, so "A B" has three blank columns between A and B once the two separators are
// counted.
const QStringList Space = {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
const QStringList GlyphH = {u"1001"_s, u"1001"_s, u"1111"_s, u"1001"_s, u"1001"_s};
const QStringList GlyphI = {u"111"_s, u"010"_s, u"010"_s, u"010"_s, u"111"_s};
const QStringList GlyphP = {u"111"_s, u"101"_s, u"111"_s, u"100"_s, u"100"_s};
const QStringList GlyphU = {u"101"_s, u"101"_s, u"101"_s, u"101"_s, u"111"_s};
const QStringList GlyphY = {u"101"_s, u"101"_s, u"010"_s, u"010"_s, u"010"_s};
const QStringList Digit0 = {u"0110"_s, u"1001"_s, u"1011"_s, u"1101"_s, u"0110"_s};
const QStringList Digit1 = {u"010"_s, u"110"_s, u"010"_s, u"010"_s, u"111"_s};
const QStringList Digit2 = {u"0110"_s, u"1001"_s, u"0010"_s, u"0100"_s, u"1111"_s};
const QStringList Digit3 = {u"1110"_s, u"0001"_s, u"0110"_s, u"0001"_s, u"1110"_s};
const QStringList Digit7 = {u"1111"_s, u"0001"_s, u"0010"_s, u"0100"_s, u"0100"_s};
const QStringList Exclamation = {u"1"_s, u"1"_s, u"1"_s, u"0"_s, u"1"_s};
const QStringList Colon = {u"0"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s};
const QStringList Heart = {u"01010"_s, u"11111"_s, u"11111"_s, u"01110"_s, u"00100"_s};

} // namespace

// Each _data slot fills the QTest table that the slot of the same name reads through QFETCH.
class TranslatorTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsTextAsRows_data();
    void drawsTextAsRows();
    void largestTexts_data();
    void largestTexts();
    void refusesTextsOverFiftyCharacters_data();
    void refusesTextsOverFiftyCharacters();
    void listsUnrecognisedCharacters_data();
    void listsUnrecognisedCharacters();
    void convertsLoneLineFeeds_data();
    void convertsLoneLineFeeds();
    void countsCodePoints();
    void fontHasConsistentGlyphs();
    void extendedGlyphWidths_data();
    void extendedGlyphWidths();
    void extendedGlyphsStandApart();
    void drawsExtendedCharacters_data();
    void drawsExtendedCharacters();
    void extendedCharactersKeepTheLengthLimit();
};

void TranslatorTest::drawsTextAsRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LayoutOptions>("options");
    QTest::addColumn<QString>("expectedGrid");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");

    const LayoutOptions defaults;
    const LayoutOptions allOn = layout(1, 1, 1);

    QTest::newRow("HI") << "HI" << defaults << gridOf(HI) << 5 << 8;
    // Text is upper-cased before lookup, so "hi" gives the same grid as "HI".
    QTest::newRow("lower case is drawn as upper case") << "hi" << defaults << gridOf(HI) << 5 << 8;
    // Left and right margins widen each row to 10, and top and bottom rows of zeros make the
    // height 7. The grid ends on the bottom margin row, so it has no closing CR LF.
    QTest::newRow("HI with every margin")
        << "HI" << allOn
        << gridOf(QStringList{zeros(10)} + framed(HI, u"0"_s, u"0"_s) + QStringList{zeros(10)},
                  false)
        << 7 << 10;
    QTest::newRow("top margin only at ShowTop 5")
        << "HI" << layout(0, 5, 1) << gridOf(QStringList{zeros(8)} + HI) << 6 << 8;
    QTest::newRow("ShowLeft other than 1 adds no margin")
        << "HI" << layout(2, 0, 1) << gridOf(HI) << 5 << 8;
    QTest::newRow("two lines with a blank row between")
        << "HI\r\nA" << defaults << gridOf(HI + QStringList{zeros(8)} + A) << 11 << 8;
    // Rows are not padded: A's rows stay 3 cells long while B's are 4, and GridWidth reports the
    // widest, 4.
    QTest::newRow("two lines without blank row")
        << "A\r\nB" << layout(0, 0, 0) << gridOf(A + B) << 10 << 4;
    QTest::newRow("SpaceBetween other than 1 adds no blank row")
        << "A\r\nB" << layout(0, 0, 5) << gridOf(A + B) << 10 << 4;
    // A with margins is 5 wide and B is 6. A's bottom margin row and the blank row take A's width,
    // and B's top margin row takes B's, for a height of 7 + 1 + 7 = 15.
    QTest::newRow("blank row spans the margins")
        << "A\r\nB" << allOn
        << gridOf(QStringList{zeros(5)} + framed(A, u"0"_s, u"0"_s) +
                      QStringList{zeros(5), zeros(5), zeros(6)} + framed(B, u"0"_s, u"0"_s) +
                      QStringList{zeros(6)},
                  false)
        << 15 << 6;
    // A lone CR or LF ends a line just as CR LF does. The blank row between the lines is 3 wide,
    // matching A, for a height of 5 + 1 + 5 = 11.
    QTest::newRow("lone CR ends a line")
        << "A\rB" << defaults << gridOf(A + QStringList{zeros(3)} + B) << 11 << 4;
    QTest::newRow("lone LF ends a line")
        << "A\nB" << defaults << gridOf(A + QStringList{zeros(3)} + B) << 11 << 4;
    // The empty middle line has five empty rows, and its following blank row is also empty because
    // the line has no width: 5 + 1 + 5 + 1 + 5 = 17.
    QTest::newRow("CR LF CR LF leaves an empty line")
        << "A\r\n\r\nB" << defaults
        << gridOf(A + QStringList{zeros(3)} + EmptyLine + QStringList{QString()} + B) << 17 << 4;
    QTest::newRow("closing CR LF adds an empty line")
        << "A\r\n"
        << defaults << gridOf(A + QStringList{zeros(3)} + EmptyLine) << 11 << 3;
    // The LF is taken as the second half of the CR LF even with a letter in between, so C
    // continues B's line without a separating column.
    QTest::newRow("LF after a lone CR and a letter is passed over")
        << "A\rB\nC" << defaults
        << gridOf(A + QStringList{zeros(3), u"1110111"_s, u"1001100"_s, u"1110100"_s, u"1001100"_s,
                                  u"1110111"_s})
        << 11 << 7;
    // A, separator, one-column space, separator, B: 3 + 1 + 1 + 1 + 4 = 10 columns.
    QTest::newRow("space between letters")
        << "A B" << defaults
        << gridOf({u"1110001110"_s, u"1010001001"_s, u"1110001110"_s, u"1010001001"_s,
                   u"1010001110"_s})
        << 5 << 10;
    // A lone space still draws its one column, so the width is 1, not 0.
    QTest::newRow("space alone") << " " << defaults << gridOf(QStringList(5, u"0"_s)) << 5 << 1;
    // An unrecognised first character draws nothing but still leaves the separator column before
    // H, so the width is 9.
    QTest::newRow("unrecognised first character leaves a column")
        << "!HI" << defaults << gridOf(framed(HI, u"0"_s, {})) << 5 << 9;
    // With side margins the width is 10, the same as HI with margins, so the leading column does
    // not add to the left margin.
    QTest::newRow("unrecognised first character with side margins")
        << "!HI" << layout(1, 0, 1) << gridOf(framed(HI, u"0"_s, u"0"_s)) << 5 << 10;
    // With side margins, a line with nothing drawn gets rows holding a single 0 and a width of 1.
    QTest::newRow("only unrecognised") << "!?" << defaults << gridOf(EmptyLine) << 5 << 0;
    QTest::newRow("only unrecognised with side margins")
        << "!?" << layout(1, 0, 1) << gridOf(QStringList(5, u"0"_s)) << 5 << 1;
}

void TranslatorTest::drawsTextAsRows()
{
    QFETCH(QString, text);
    QFETCH(LayoutOptions, options);
    QFETCH(QString, expectedGrid);
    QFETCH(int, height);
    QFETCH(int, width);

    const MessageGrid grid = translated(text, options);
    QCOMPARE(grid.GridText, expectedGrid);
    QCOMPARE(grid.GridHeight, height);
    QCOMPARE(grid.GridWidth, width);
}

// Fifty Ms with all margins: 50 * 5 + 49 separators + 2 margin columns = 301 wide and 1 + 5 + 1 =
// 7 high. Fifty CRs make 51 lines of 7 rows each, joined by 50 blank rows: 357 + 50 = 407.
void TranslatorTest::largestTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");

    QTest::newRow("fifty M") << QString(50, u'M') << 7 << 301;
    QTest::newRow("fifty CR") << QString(50, u'\r') << 407 << 1;
}

void TranslatorTest::largestTexts()
{
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(int, width);

    const MessageGrid grid = translated(text, layout(1, 1, 1));
    QCOMPARE(grid.GridHeight, height);
    QCOMPARE(grid.GridWidth, width);
    // Splitting on CR LF gives exactly height rows only because, with margins on, the last row is
    // the bottom margin and has no closing CR LF.
    const QStringList rows = grid.GridText.split(CrLf);
    QCOMPARE(rows.size(), height);
    // Rows may be shorter than GridWidth but never longer.
    for (const QString &row : rows)
        QVERIFY(row.size() <= width);
}

// The limit counts code points: 50 emoji are 100 code units and are accepted. CR and LF count one
// each, so 25 CR LFs make 50, while 49 letters plus a CR LF make 51 and are refused.
void TranslatorTest::refusesTextsOverFiftyCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("50 letters") << QString(50, u'A') << true;
    QTest::newRow("51 letters") << QString(51, u'A') << false;
    QTest::newRow("50 emoji") << emoji.repeated(50) << true;
    QTest::newRow("51 emoji") << emoji.repeated(51) << false;
    QTest::newRow("CR and LF count one each") << QStringLiteral("\r\n").repeated(25) << true;
    QTest::newRow("49 letters and CR LF") << QString(49, u'A') + CrLf << false;
}

void TranslatorTest::refusesTextsOverFiftyCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    // The grid starts with HI drawn so that a refusal visibly resets it to an empty MessageGrid
    // rather than keeping the old contents.
    MessageGrid grid = translated(QStringLiteral("HI"));
    QCOMPARE(translateText(text, LayoutOptions{}, grid), accepted);
    if (!accepted)
        QCOMPARE(grid, MessageGrid{});
    else
        QVERIFY(grid.GridHeight > 0);
}

// The expected list quotes each character, opening with a quote and putting "', '" between
// characters, with no quote after the last one.
void TranslatorTest::listsUnrecognisedCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unrecognised");
    QTest::addColumn<QString>("drawnLike");

    QTest::newRow("punctuation after the letters") << "hi!?"
                                                   << "'!', '?"
                                                   << "HI";
    // Characters are listed in upper case. ß stays a single character, and dotless i upper-cases
    // to I, which is drawn and not listed.
    QTest::newRow("listed upper-cased") << "\u00e9"
                                        << "'\u00c9"
                                        << "";
    QTest::newRow("upper-cased alone, not to two letters") << "\u00df"
                                                           << "'\u00df"
                                                           << "";
    QTest::newRow("dotless i upper-cases to I") << "\u0131"
                                                << ""
                                                << "I";
    QTest::newRow("emoji listed whole") << "A\U0001F600"
                                        << "'\U0001F600"
                                        << "A";
    QTest::newRow("NUL") << u"A"_s + QChar(0) << u"'"_s + QChar(0) << "A";
    QTest::newRow("control character") << "A\x01\x7f"
                                       << "'\x01', '\x7f"
                                       << "A";
    QTest::newRow("combining mark after a letter") << "E\u0301"
                                                   << "'\u0301"
                                                   << "E";
    // A lone surrogate is read as U+FFFD and listed as that.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) << "'\uFFFD"
                                         << "";
    QTest::newRow("lone low surrogate between letters")
        << u"A"_s + QChar(0xDC00) + u'B' << "'\uFFFD"
        << "AB";
}

void TranslatorTest::listsUnrecognisedCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, unrecognised);
    QFETCH(QString, drawnLike);

    // Comparing with the drawing of drawnLike shows that unrecognised characters after a drawn one
    // add no column. "A", a lone low surrogate and "B" draw exactly like "AB".
    const MessageGrid grid = translated(text);
    QCOMPARE(grid.Unrecognised, unrecognised);
    const MessageGrid expected = translated(drawnLike);
    QCOMPARE(grid.GridText, expected.GridText);
    QCOMPARE(grid.GridWidth, expected.GridWidth);
}

// toCrLf turns each lone LF and each line or paragraph separator into CR LF, and keeps CR LF and
// lone CR as they are. A CR before a separator is not merged with it, so it stays as an extra CR.
void TranslatorTest::convertsLoneLineFeeds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("LF") << "A\nB"
                        << "A\r\nB";
    QTest::newRow("CR LF kept") << "A\r\nB"
                                << "A\r\nB";
    QTest::newRow("lone CR kept") << "A\rB"
                                  << "A\rB";
    QTest::newRow("leading and doubled LF") << "\n\nA\n"
                                            << "\r\n\r\nA\r\n";
    QTest::newRow("LF CR") << "\n\r"
                           << "\r\n\r";
    QTest::newRow("line separator") << u"A\u2028B"_s << u"A\r\nB"_s;
    QTest::newRow("paragraph separator") << u"A\u2029B"_s << u"A\r\nB"_s;
    QTest::newRow("CR before a separator stays") << u"A\r\u2028B"_s << u"A\r\r\nB"_s;
    QTest::newRow("separator before LF") << u"\u2029\n"_s << u"\r\n\r\n"_s;
}

void TranslatorTest::convertsLoneLineFeeds()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(toCrLf(text), expected);
}

void TranslatorTest::countsCodePoints()
{
    QCOMPARE(characterCount(QStringLiteral("A\r\nB")), 4);
    QCOMPARE(characterCount(QStringLiteral("\U0001F600\U0001F600")), 2);
    QCOMPARE(characterCount(QString()), 0);
    // A lone surrogate is one character, as the translator reads it as U+FFFD.
    QCOMPARE(characterCount(u"\xD800\xD800\xDC00"), 2);
    // A valid surrogate pair counts one, the lone low surrogate after it counts one, and A counts
    // one: 3.
    QCOMPARE(characterCount(u"\xD83D\xDE00\xDC00"
                            u"A"),
             3);
}

// Letters A to Z must be 3 or 4 wide, or 5 for M and W, and every row must hold exactly width
// cells of '0' or '1'. O and U are pinned to differ only in their top row.
void TranslatorTest::fontHasConsistentGlyphs()
{
    for (char32_t letter = U'A'; letter <= U'Z'; ++letter) {
        const int width = GlyphTable::width(letter);
        const bool wide = letter == U'M' || letter == U'W';
        QVERIFY2(width == 5 ? wide : (width == 3 || width == 4),
                 QByteArray(1, static_cast<char>(letter)).constData());
        for (int r = 0; r < GlyphTable::Rows; ++r) {
            const QString row = GlyphTable::row(letter, r);
            QCOMPARE(row.size(), width);
            QCOMPARE(row.count(u'0') + row.count(u'1'), width);
        }
    }
    QCOMPARE(GlyphTable::width(U'E'), 3);
    QCOMPARE(GlyphTable::width(U'F'), 4);
    QCOMPARE(GlyphTable::row(U'O', 0), QStringLiteral("111"));
    QCOMPARE(GlyphTable::row(U'U', 0), QStringLiteral("101"));
    for (int r = 1; r < GlyphTable::Rows; ++r)
        QCOMPARE(GlyphTable::row(U'O', r), GlyphTable::row(U'U', r));
    // Lower-case letters are outside GlyphTable, because the translator upper-cases text before
    // looking it up.
    for (char32_t outside : {U'@', U'[', U'a', U'\t'})
        QVERIFY(!GlyphTable::hasGlyph(outside));
}

void TranslatorTest::extendedGlyphWidths_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("width");

    // The digits a 3-wide letter could be taken for are 4 wide; 1 keeps the letters' width.
    for (const QChar digit : u"023456789"_s)
        QTest::addRow("%c", digit.toLatin1()) << QString(digit) << 4;
    QTest::newRow("1") << "1" << 3;
    for (const QChar sign : u"!.':"_s)
        QTest::addRow("%c", sign.toLatin1()) << QString(sign) << 1;
    for (const QChar sign : u",;()"_s)
        QTest::addRow("%c", sign.toLatin1()) << QString(sign) << 2;
    for (const QChar sign : u"?\"-+=/<>_"_s)
        QTest::addRow("%c", sign.toLatin1()) << QString(sign) << 3;
    for (const QChar sign : u"&#@*%$"_s)
        QTest::addRow("%c", sign.toLatin1()) << QString(sign) << 5;
    QTest::newRow("heart") << "\u2665" << 5;
}

void TranslatorTest::extendedGlyphWidths()
{
    QFETCH(QString, character);
    QFETCH(int, width);

    // Each test character is a single BMP code point, the heart included, so the first code point
    // is the whole character.
    const char32_t code = character.toUcs4().front();
    QVERIFY(ExtendedGlyphTable::hasGlyph(code));
    // A character must come from one table only, so the letter and extended tables never overlap.
    QVERIFY(!GlyphTable::hasGlyph(code));
    QCOMPARE(ExtendedGlyphTable::width(code), width);
    for (int r = 0; r < ExtendedGlyphTable::Rows; ++r) {
        const QString row = ExtendedGlyphTable::row(code, r);
        QCOMPARE(row.size(), width);
        QCOMPARE(row.count(u'0') + row.count(u'1'), width);
    }
}

void TranslatorTest::extendedGlyphsStandApart()
{
    const QString expected = u"0123456789!?.,'\"-+=:;()/&#@*<>%$_\u2665"_s;
    const QList<char32_t> characters = ExtendedGlyphTable::characters();
    // characters() must list the extended glyphs in exactly this order.
    QCOMPARE(QString::fromUcs4(characters.constData(), characters.size()), expected);

    // Letters and the extended glyphs, each as its rows.
    QList<QPair<char32_t, QStringList>> glyphs;
    for (char32_t letter = U'A'; letter <= U'Z'; ++letter) {
        QStringList rows;
        for (int r = 0; r < GlyphTable::Rows; ++r)
            rows << GlyphTable::row(letter, r);
        glyphs.append({letter, rows});
    }
    for (const char32_t code : ExtendedGlyphTable::characters()) {
        QStringList rows;
        for (int r = 0; r < ExtendedGlyphTable::Rows; ++r)
            rows << ExtendedGlyphTable::row(code, r);
        glyphs.append({code, rows});
    }
    // Returns -1 when the glyphs differ in width. Otherwise it counts the cells that differ, so 0
    // means two glyphs draw identically.
    const auto cellsApart = [](const QStringList &a, const QStringList &b) {
        if (a.front().size() != b.front().size())
            return -1; // another width tells them apart
        int count = 0;
        for (int r = 0; r < a.size(); ++r) {
            for (qsizetype x = 0; x < a[r].size(); ++x)
                count += a[r][x] != b[r][x] ? 1 : 0;
        }
        return count;
    };
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        for (qsizetype j = i + 1; j < glyphs.size(); ++j) {
            const QByteArray pair = QString::fromUcs4(&glyphs[i].first, 1).toUtf8() + " and " +
                                    QString::fromUcs4(&glyphs[j].first, 1).toUtf8();
            // Across all 26 letters and every extended glyph, no two may be identical.
            QVERIFY2(cellsApart(glyphs[i].second, glyphs[j].second) != 0, pair.constData());
        }
    }

    // The pairs a reader would most easily confuse differ in width or in several cells.
    const auto rowsOf = [](char32_t code) {
        QStringList rows;
        for (int r = 0; r < GlyphTable::Rows; ++r)
            rows << (GlyphTable::hasGlyph(code) ? GlyphTable::row(code, r)
                                                : ExtendedGlyphTable::row(code, r));
        return rows;
    };
    const QList<QPair<char32_t, char32_t>> lookAlikes = {
        {U'0', U'O'}, {U'0', U'D'}, {U'0', U'Q'}, {U'1', U'I'}, {U'5', U'S'}, {U'8', U'B'},
        {U'2', U'Z'}, {U'7', U'T'}, {U'7', U'J'}, {U'6', U'G'}, {U'6', U'8'}, {U'9', U'8'},
        {U'3', U'8'}, {U'%', U'Z'}, {U'&', U'8'}, {U'*', U'X'}};
    for (const auto &[digit, letter] : lookAlikes) {
        const int apart = cellsApart(rowsOf(digit), rowsOf(letter));
        const QByteArray pair = QString::fromUcs4(&digit, 1).toUtf8() + " and " +
                                QString::fromUcs4(&letter, 1).toUtf8();
        QVERIFY2(apart == -1 || apart >= 3, pair.constData());
    }
}

void TranslatorTest::drawsExtendedCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LayoutOptions>("options");
    QTest::addColumn<QString>("expectedGrid");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("unrecognised");

    const LayoutOptions on = extended(1);
    const LayoutOptions off = extended(0);
    const QStringList happy2027 = line(
        {GlyphH, A, GlyphP, GlyphP, GlyphY, Space, Digit2, Digit0, Digit2, Digit7, Exclamation});

    // H A P P Y, a space, 2 0 2 7 and ! are 34 columns of glyphs plus 10 separators: 44.
    QTest::newRow("HAPPY 2027! on") << "HAPPY 2027!" << on << gridOf(happy2027) << 44 << "";
    QTest::newRow("happy 2027! upper-cased first")
        << "happy 2027!" << on << gridOf(happy2027) << 44 << "";
    // With extended characters off, the digits and ! are listed as unrecognised and add nothing
    // after the space, so the width is 17 + 5 = 22.
    QTest::newRow("HAPPY 2027! off")
        << "HAPPY 2027!" << off << gridOf(line({GlyphH, A, GlyphP, GlyphP, GlyphY, Space})) << 22
        << "'2', '0', '2', '7', '!";
    QTest::newRow("I \u2665 U on")
        << "I \u2665 U" << on << gridOf(line({GlyphI, Space, Heart, Space, GlyphU})) << 17 << "";
    // The unrecognised heart leaves the two spaces side by side with one separator between them: 3
    // + 1 + 1 + 3 + 3 = 11.
    QTest::newRow("I \u2665 U off")
        << "I \u2665 U" << off << gridOf(line({GlyphI, Space, Space, GlyphU})) << 11 << "'\u2665";
    QTest::newRow("10:30 on") << "10:30" << on
                              << gridOf(line({Digit1, Digit0, Colon, Digit3, Digit0})) << 20 << "";
    QTest::newRow("10:30 off") << "10:30" << off << gridOf(EmptyLine) << 0
                               << "'1', '0', ':', '3', '0";
    QTest::newRow("stored 2 is not on")
        << "10:30" << extended(2) << gridOf(EmptyLine) << 0 << "'1', '0', ':', '3', '0";
    // I, separator, heart: 3 + 1 + 5 = 9 columns, plus the two margin columns, gives 11.
    QTest::newRow("margins as for letters")
        << "I\u2665" << extended(1, layout(1, 1, 1))
        << gridOf(QStringList{zeros(11)} + framed(line({GlyphI, Heart}), u"0"_s, u"0"_s) +
                      QStringList{zeros(11)},
                  false)
        << 11 << "";
    // The euro sign and NUL stay unrecognised even with extended characters on, and 1 and 2 are
    // joined by a single separator: 3 + 1 + 4 = 8.
    QTest::newRow("other characters stay unrecognised")
        << u"1\u20ac2"_s + QChar(0) << on << gridOf(line({Digit1, Digit2})) << 8
        << u"'\u20ac', '"_s + QChar(0);
    // The blank row between the lines is 3 wide, matching the line holding 1.
    QTest::newRow("each line of digits on its own")
        << "1\r\n2" << on << gridOf(Digit1 + QStringList{zeros(3)} + Digit2) << 4 << "";
}

void TranslatorTest::drawsExtendedCharacters()
{
    QFETCH(QString, text);
    QFETCH(LayoutOptions, options);
    QFETCH(QString, expectedGrid);
    QFETCH(int, width);
    QFETCH(QString, unrecognised);

    const MessageGrid grid = translated(text, options);
    QCOMPARE(grid.GridText, expectedGrid);
    QCOMPARE(grid.GridWidth, width);
    QCOMPARE(grid.Unrecognised, unrecognised);
}

void TranslatorTest::extendedCharactersKeepTheLengthLimit()
{
    const LayoutOptions allOn = extended(1, layout(1, 1, 1));
    // Fifty hearts are 5 wide each like M, so the size matches fifty Ms: 250 + 49 + 2 = 301 by 7.
    const MessageGrid widest = translated(QStringLiteral("\u2665").repeated(50), allOn);
    QCOMPARE(widest.GridWidth, 301);
    QCOMPARE(widest.GridHeight, 7);

    MessageGrid grid = translated(QStringLiteral("HI"));
    // With extended characters on, 51 digits are still refused and the grid is cleared.
    QVERIFY(!translateText(QString(51, u'1'), allOn, grid));
    QCOMPARE(grid, MessageGrid{});
}

QTEST_APPLESS_MAIN(TranslatorTest)
#include "tst_translator.moc"
