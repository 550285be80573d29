/*
 * Tests how a translated message grid becomes shareable text: the emoticon catalogue, the style
 * ids, the cell texts each style gives, the two line-break modes and the checks on custom cell
 * texts. Most tests build a grid with translated() or a preset and choose foreground and
 * background texts with catalogueCellTexts or a literal CellTexts. They then call stylePicture and
 * compare its rows, rowLines and text(). The Classic case also checks the output against
 * ComputeResult, so the two must produce the same text and length. The HI table and written()
 * build the expected rows without going through the engine.
 */
#include "emoticon.h"
#include "presets.h"
#include "result.h"
#include "sharestyle.h"
#include "translatedgrid.h"
#include "translator.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

// The worked example's picks: the angry smiley on the open-mouthed one.
const int Angry = EmoticonCatalogue::DefaultForeground;
// Every style test below passes this as the background, so the '0' cells of a glyph take it and
// the '1' cells take Angry.
const int OpenMouthed = EmoticonCatalogue::DefaultBackground;

// Builds a grid from PresetTable's entry at slot by handing its rows, colours and size to
// loadPreset. The Classic test uses it for a grid whose last row has no line break after it.
MessageGrid presetGrid(int slot)
{
    const Preset &preset = PresetTable::slot(slot);
    MessageGrid grid;
    loadPreset(grid, preset.PresetRows, preset.PresetBG, preset.PresetFG, preset.PresetWidth,
               preset.PresetHeight);
    return grid;
}

// "HI" row by row as "1"/"0" cells.
const QStringList HI = {u"10010111"_s, u"10010010"_s, u"11110010"_s, u"10010010"_s, u"10010111"_s};

// Builds the expected styled rows by hand: each '1' becomes the foreground text and any other
// character the background. For example, "10010111" has five ones and three zeros, so it becomes
// five foreground and three background texts.
QStringList written(const QStringList &rows, const QString &foreground, const QString &background)
{
    QStringList result;
    for (const QString &row : rows) {
        QString text;
        for (QChar cell : row)
            text += cell == u'1' ? foreground : background;
        result << text;
    }
    return result;
}

} // namespace

// Each _data slot fills the QTest table that the slot of the same name reads through QFETCH.
class ShareStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogueEntriesHaveTheirEmojiAndShortcode_data();
    void catalogueEntriesHaveTheirEmojiAndShortcode();
    void everyEntryHasItsOwnEmojiAndShortcode();
    void stylesHaveTheirNames_data();
    void stylesHaveTheirNames();
    void writesHiInEveryStyle_data();
    void writesHiInEveryStyle();
    void classicRowsAreTheResultText_data();
    void classicRowsAreTheResultText();
    void otherChatsJoinRowsWithLineFeeds();
    void emptyTextLineIsAnEmptyRow();
    void countsEmojiInCodeUnits();
    void checksCustomTexts_data();
    void checksCustomTexts();
};

// Positions use the catalogue's own numbering, as passed to EmoticonCatalogue::at. Entries 15 and
// 18 carry U+FE0F after the pictograph, so their emoji is two code units long.
void ShareStyleTest::catalogueEntriesHaveTheirEmojiAndShortcode_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("emoji");
    QTest::addColumn<QString>("shortcode");

    QTest::newRow("1 open-mouthed smiley") << 1 << u"\U0001F603"_s << u":smiley:"_s;
    QTest::newRow("6 angry smiley") << 6 << u"\U0001F620"_s << u":angry:"_s;
    QTest::newRow("8 smiley") << 8 << u"\U0001F642"_s << u":slightly_smiling_face:"_s;
    QTest::newRow("12 devil") << 12 << u"\U0001F608"_s << u":smiling_imp:"_s;
    QTest::newRow("15 red heart, emoji presentation") << 15 << u"\u2764\uFE0F"_s << u":heart:"_s;
    QTest::newRow("17 star") << 17 << u"\u2B50"_s << u":star:"_s;
    QTest::newRow("18 sun, emoji presentation") << 18 << u"\u2600\uFE0F"_s << u":sunny:"_s;
    QTest::newRow("19 thumbs down") << 19 << u"\U0001F44E"_s << u":thumbsdown:"_s;
    QTest::newRow("20 thumbs up") << 20 << u"\U0001F44D"_s << u":thumbsup:"_s;
}

void ShareStyleTest::catalogueEntriesHaveTheirEmojiAndShortcode()
{
    QFETCH(int, position);
    QFETCH(QString, emoji);
    QFETCH(QString, shortcode);
    QCOMPARE(EmoticonCatalogue::at(position).emoji, emoji);
    QCOMPARE(EmoticonCatalogue::at(position).shortcode, shortcode);
}

// Every emoji must be one code point, or two when the second is U+FE0F, and every shortcode must
// be lower-case letters, digits and underscores between colons. Both are collected into sets, and
// a set smaller than Count means two entries share an emoji or a shortcode.
void ShareStyleTest::everyEntryHasItsOwnEmojiAndShortcode()
{
    static const QRegularExpression shortcodeForm(u"^:[a-z0-9_]+:$"_s);
    QSet<QString> emoji;
    QSet<QString> shortcodes;
    for (const Emoticon &entry : EmoticonCatalogue::entries()) {
        // toUcs4 counts code points, so a pictograph stored as a surrogate pair still counts as
        // one.
        const QList<uint> codePoints = entry.emoji.toUcs4();
        // One pictograph, with the emoji variation selector where it has a text form too.
        QVERIFY2(codePoints.size() == 1 || (codePoints.size() == 2 && codePoints[1] == 0xFE0F),
                 qPrintable(entry.name));
        QVERIFY2(shortcodeForm.match(entry.shortcode).hasMatch(), qPrintable(entry.name));
        emoji.insert(entry.emoji);
        shortcodes.insert(entry.shortcode);
    }
    QCOMPARE(emoji.size(), EmoticonCatalogue::Count);
    QCOMPARE(shortcodes.size(), EmoticonCatalogue::Count);
}

// A style of -1 marks an id that shareStyleFromId must reject. Matching is exact, so a capital
// letter, a missing final s, a leading space or an empty string each fails.
void ShareStyleTest::stylesHaveTheirNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("style");

    QTest::newRow("codes") << u"codes"_s << int(ShareStyle::Codes);
    QTest::newRow("emoji") << u"emoji"_s << int(ShareStyle::Emoji);
    QTest::newRow("shortcodes") << u"shortcodes"_s << int(ShareStyle::Shortcodes);
    QTest::newRow("custom") << u"custom"_s << int(ShareStyle::Custom);
    QTest::newRow("capitals are another name") << u"Emoji"_s << -1;
    QTest::newRow("singular") << u"code"_s << -1;
    QTest::newRow("padded") << u" emoji"_s << -1;
    QTest::newRow("empty") << QString() << -1;
}

void ShareStyleTest::stylesHaveTheirNames()
{
    QFETCH(QString, id);
    QFETCH(int, style);
    const std::optional<ShareStyle> found = shareStyleFromId(id);
    // An empty optional becomes -1 so that accepted and rejected ids compare in one column. For
    // accepted ids, shareStyleId must give back the same id, so the two functions are inverses
    // over the four styles.
    QCOMPARE(found ? int(*found) : -1, style);
    if (found)
        QCOMPARE(shareStyleId(*found), id);
}

// Lengths count UTF-16 code units across the five rows plus four joining line feeds. Codes and
// Emoji use two units per cell, 16 per eight-cell row, so the total is 5 * 16 + 4 = 84.
void ShareStyleTest::writesHiInEveryStyle_data()
{
    QTest::addColumn<CellTexts>("cells");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<int>("length");

    QTest::newRow("codes") << catalogueCellTexts(ShareStyle::Codes, Angry, OpenMouthed)
                           << u":@:D:D:@:D:@:@:@"_s << 5 * 16 + 4;
    QTest::newRow("emoji") << catalogueCellTexts(ShareStyle::Emoji, Angry, OpenMouthed)
                           << u"😠😃😃😠😃😠😠😠"_s << 5 * 16 + 4;
    // Rows 1, 3 and 5 of HI have five angry cells (7 units each) and three smiley cells (8 units
    // each). Rows 2 and 4 have three and five, which gives the sum below.
    QTest::newRow("shortcodes") << catalogueCellTexts(ShareStyle::Shortcodes, Angry, OpenMouthed)
                                << u":angry::smiley::smiley::angry::smiley::angry::angry::angry:"_s
                                << 3 * (5 * 7 + 3 * 8) + 2 * (3 * 7 + 5 * 8) + 4;
    // Custom texts are used as given: 13 units for each foreground cell and 7 for each background
    // cell, in the same row pattern as the shortcodes.
    QTest::newRow("custom") << CellTexts{u":partyparrot:"_s, u":blank:"_s}
                            << u":partyparrot::blank::blank::partyparrot::blank::partyparrot:"
                               ":partyparrot::partyparrot:"_s
                            << 3 * (5 * 13 + 3 * 7) + 2 * (3 * 13 + 5 * 7) + 4;
}

void ShareStyleTest::writesHiInEveryStyle()
{
    QFETCH(CellTexts, cells);
    QFETCH(QString, firstRow);
    QFETCH(int, length);

    // Plain joins rows with a single LF and has no closing break. rowLines is all 0 because every
    // row comes from the one text line.
    const StyledPicture picture = stylePicture(translated(u"HI"_s), cells, LineBreaks::Plain);
    QCOMPARE(picture.rows, written(HI, cells.foreground, cells.background));
    QCOMPARE(picture.rows.first(), firstRow);
    QCOMPARE(picture.rowLines, QList<qint32>(5, 0));
    QCOMPARE(picture.text(), picture.rows.join(u'\n'));
    QCOMPARE(picture.text().size(), length);
}

// The row counts follow the grid's rows. HI is 5 rows, and margins add a top and a bottom row,
// making 7. Two lines give 5 + 1 blank + 5 = 11. A closing CR LF adds an empty five-row line after
// the blank row, also 11. An empty grid has no rows.
void ShareStyleTest::classicRowsAreTheResultText_data()
{
    QTest::addColumn<MessageGrid>("grid");
    QTest::addColumn<int>("rows");

    QTest::newRow("HI, ending with CR LF") << translated(u"HI"_s) << 5;
    QTest::newRow("HI with every margin, ending with the bottom margin row")
        << translated(u"HI"_s, {1, 1, 1}) << 7;
    QTest::newRow("two lines") << translated(u"HI\r\nA"_s) << 11;
    QTest::newRow("a closing line break adds an empty line") << translated(u"A\r\n"_s) << 11;
    // The count is 15: A with its top and bottom margin rows is 7, then one blank row, then the
    // empty line with its own two margin rows is 7.
    QTest::newRow("last line empty, ending with its empty bottom margin row")
        << translated(u"A\r\n"_s, {0, 1, 1}) << 15;
    QTest::newRow("a preset, no line break after its last row") << presetGrid(1) << 9;
    QTest::newRow("nothing drawn") << MessageGrid{} << 0;
}

void ShareStyleTest::classicRowsAreTheResultText()
{
    QFETCH(MessageGrid, grid);
    QFETCH(int, rows);

    // The picks go to ComputeResult in the opposite order to catalogueCellTexts, open-mouthed then
    // angry. The comparisons below require both calls to fill the same cells with the same texts.
    const ResultSummary summary =
        ComputeResult(grid.GridText, grid.Unrecognised, OpenMouthed, Angry);
    const StyledPicture picture = stylePicture(
        grid, catalogueCellTexts(ShareStyle::Codes, Angry, OpenMouthed), LineBreaks::Classic);
    QCOMPARE(picture.rows.size(), rows);
    QCOMPARE(picture.rowLines.size(), rows);
    QCOMPARE(picture.text(), summary.ResultText);
    QCOMPARE(picture.text().size(), summary.ResultLength);
}

// Classic joins rows with CR LF and adds a closing CR LF, while Plain joins with LF and adds
// nothing. For the 11 rows here, Classic has 10 + 1 breaks of two units each (22 units) and Plain
// has 10, so the difference is 12, which is rows.size() + 1.
void ShareStyleTest::otherChatsJoinRowsWithLineFeeds()
{
    const MessageGrid grid = translated(u"HI\r\nA"_s);
    const CellTexts cells = catalogueCellTexts(ShareStyle::Codes, Angry, OpenMouthed);
    const StyledPicture classic = stylePicture(grid, cells, LineBreaks::Classic);
    const StyledPicture plain = stylePicture(grid, cells, LineBreaks::Plain);

    QCOMPARE(plain.rows, classic.rows);
    QCOMPARE(classic.text(), classic.rows.join(u"\r\n"_s) + u"\r\n"_s);
    QCOMPARE(plain.text(), plain.rows.join(u'\n'));
    QCOMPARE(plain.text().size(), classic.text().size() - plain.rows.size() - 1);
}

void ShareStyleTest::emptyTextLineIsAnEmptyRow()
{
    const StyledPicture picture =
        stylePicture(translated(u"I\r\n\r\nI"_s), CellTexts{u"#"_s, u"."_s}, LineBreaks::Plain);
    const QStringList I = {u"###"_s, u".#."_s, u".#."_s, u".#."_s, u"###"_s};
    QCOMPARE(picture.rows, I + QStringList{u"..."_s} + QStringList(6, QString()) + I);
    QCOMPARE(picture.rowLines, QList<qint32>(6, 0) + QList<qint32>(6, 1) + QList<qint32>(5, 2));
    // "..." is followed by its own LF and then the six empty rows, each ending in an LF, which
    // makes seven LFs before "###".
    QVERIFY(picture.text().contains(u"...\n\n\n\n\n\n\n###"_s));
}

void ShareStyleTest::countsEmojiInCodeUnits()
{
    // The heart on the star: the heart and its variation selector are two code units, the star
    // is one.
    const StyledPicture picture = stylePicture(
        translated(u"I"_s), catalogueCellTexts(ShareStyle::Emoji, 15, 17), LineBreaks::Plain);
    QCOMPARE(picture.rows.first(), u"\u2764\uFE0F\u2764\uFE0F\u2764\uFE0F"_s);
    QCOMPARE(picture.rows.first().size(), 6);
    QCOMPARE(picture.rows.at(1), u"\u2B50\u2764\uFE0F\u2B50"_s);
    QCOMPARE(picture.rows.at(1).size(), 4);

    // Each smiley lies outside the BMP and takes a surrogate pair. A three-cell row is therefore 6
    // units, and five rows with four LFs make 34.
    const StyledPicture smileys =
        stylePicture(translated(u"I"_s), catalogueCellTexts(ShareStyle::Emoji, Angry, OpenMouthed),
                     LineBreaks::Plain);
    QCOMPARE(smileys.rows.at(1).size(), 6);
    QCOMPARE(smileys.text().size(), 5 * 6 + 4);
}

// An empty problem string means the text is accepted. Otherwise the expected value is the exact
// message customTextProblem returns.
void ShareStyleTest::checksCustomTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    const QString empty = u"The text is empty."_s;
    const QString tooLong = u"The text is longer than 32 characters."_s;
    const QString control = u"The text holds a line break or another control character."_s;
    const QString onlySpace = u"The text is only white space."_s;
    const QString invisible = u"The text shows nothing: it holds only invisible characters "
                              "(zero-width, soft hyphens, combining marks or format characters)."_s;
    const QString bidiControl = u"The text holds a right-to-left or left-to-right mark or another "
                                "direction control, which would mirror the picture in chats."_s;
    const QString rightToLeft = u"The text holds a right-to-left letter (such as Hebrew or "
                                "Arabic): chats would lay the rows out right to left, mirroring "
                                "the picture."_s;

    QTest::newRow("a workspace emoji") << u":partyparrot:"_s << QString();
    QTest::newRow("one character") << u"x"_s << QString();
    QTest::newRow("one emoji") << u"\U0001F600"_s << QString();
    QTest::newRow("an emoji sequence with joiners")
        << u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s << QString();
    QTest::newRow("white space inside") << u"a b"_s << QString();
    // The limit counts code points, not code units: 32 emoji are 64 units and pass, while 33 emoji
    // fail like 33 letters.
    QTest::newRow("32 characters") << QString(32, u'x') << QString();
    QTest::newRow("32 emoji, 64 code units") << u"\U0001F600"_s.repeated(32) << QString();
    QTest::newRow("empty") << QString() << empty;
    QTest::newRow("33 characters") << QString(33, u'x') << tooLong;
    QTest::newRow("33 emoji") << u"\U0001F600"_s.repeated(33) << tooLong;
    // Line and paragraph separators and DEL are treated as control characters, the same as LF, CR
    // and tab.
    QTest::newRow("line feed") << u"a\nb"_s << control;
    QTest::newRow("carriage return") << u"a\rb"_s << control;
    QTest::newRow("tab") << u"a\tb"_s << control;
    QTest::newRow("line separator") << u"a\u2028b"_s << control;
    QTest::newRow("paragraph separator") << u"a\u2029b"_s << control;
    QTest::newRow("delete") << u"a\u007Fb"_s << control;
    // White space beyond the ASCII space, such as no-break and ideographic spaces, also counts as
    // only white space.
    QTest::newRow("spaces") << u"   "_s << onlySpace;
    QTest::newRow("no-break space") << u"\u00A0"_s << onlySpace;
    QTest::newRow("ideographic space") << u"\u3000\u3000"_s << onlySpace;
    // Zero-width characters, soft hyphens, lone combining marks, variation selectors and the
    // Hangul filler count as invisible only when nothing visible is beside them. The two rows
    // after this group pass once a letter is added.
    QTest::newRow("zero-width space") << u"\u200B"_s << invisible;
    QTest::newRow("soft hyphen") << u"\u00AD"_s << invisible;
    QTest::newRow("zero-width joiners and a space") << u"\u200D \u200C"_s << invisible;
    QTest::newRow("a combining mark alone") << u"\u0301"_s << invisible;
    QTest::newRow("a variation selector alone") << u"\uFE0F"_s << invisible;
    QTest::newRow("a Hangul filler") << u"\u3164"_s << invisible;
    QTest::newRow("a letter with its combining mark") << u"e\u0301"_s << QString();
    QTest::newRow("a soft hyphen beside a letter") << u"a\u00AD"_s << QString();
    QTest::newRow("right-to-left override") << u"\u202Ea"_s << bidiControl;
    QTest::newRow("right-to-left mark") << u"\U0001F600\u200F"_s << bidiControl;
    QTest::newRow("left-to-right mark") << u"\u200Ex"_s << bidiControl;
    QTest::newRow("Arabic letter mark") << u"\u061Cx"_s << bidiControl;
    QTest::newRow("first strong isolate") << u"\u2068x\u2069"_s << bidiControl;
    QTest::newRow("left-to-right embedding") << u"\u202Ax\u202C"_s << bidiControl;
    // A lone direction control is reported as a direction control, not as invisible, even though
    // it draws nothing.
    QTest::newRow("a direction control alone is named, not called invisible")
        << u"\u200F"_s << bidiControl;
    QTest::newRow("Hebrew") << u"\u05D0"_s << rightToLeft;
    QTest::newRow("Arabic after an emoji") << u"\U0001F600\u0628"_s << rightToLeft;
    QTest::newRow("Syriac") << u"\u0710"_s << rightToLeft;
    // Arabic-Indic digits are accepted even though right-to-left letters are refused.
    QTest::newRow("Arabic-Indic digits lay out left to right") << u"\u0661\u0662"_s << QString();
}

void ShareStyleTest::checksCustomTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    // The comparison is on the whole message text, so rewording a message in customTextProblem
    // means changing the table above too.
    QCOMPARE(customTextProblem(text), problem);
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object; these tests need only
// strings and tables.
QTEST_APPLESS_MAIN(ShareStyleTest)
#include "tst_sharestyle.moc"
