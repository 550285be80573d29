/*
 * Tests the engine behind sharing: the built-in chats and custom limits, the two ways of counting
 * a message's length, the warning for shortcodes, and splitIntoMessages. A translated MessageGrid
 * is styled into a StyledPicture with one text per cell, and that picture is cut into parts made
 * of whole rows. Each expected part is written as a row range and rebuilt by partOf from the same
 * picture, so every case states only where the cuts fall. The splitter keeps each text line
 * together when the line fits and drops empty lines at a cut. It refuses a row longer than the
 * limit and a limit under 2.
 */
#include "chattarget.h"
#include "emoticon.h"
#include "messagesplitter.h"
#include "presets.h"
#include "translatedgrid.h"
#include "translator.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

// One character per cell, so that a row's length is its number of cells.
const CellTexts Marks{u"#"_s, u"."_s};
// The worked example's picks, two code units each as emoji.
const CellTexts Smileys = catalogueCellTexts(
    ShareStyle::Emoji, EmoticonCatalogue::DefaultForeground, EmoticonCatalogue::DefaultBackground);
// In the codes style each cell is two characters here, so a row of "HI" is 16 characters.
const CellTexts Codes = catalogueCellTexts(ShareStyle::Codes, EmoticonCatalogue::DefaultForeground,
                                           EmoticonCatalogue::DefaultBackground);
// Catalogue positions; the CLI tests pass the same numbers as --fg 15 --bg 17 and get a heart on a
// star.
const int Heart = 15;
const int Star = 17;

// Loads a stored preset into an empty grid; loadPreset takes the background before the foreground.
MessageGrid presetGrid(int slot)
{
    const Preset &preset = PresetTable::slot(slot);
    MessageGrid grid;
    loadPreset(grid, preset.PresetRows, preset.PresetBG, preset.PresetFG, preset.PresetWidth,
               preset.PresetHeight);
    return grid;
}

// The text of a part made of the picture's rows "first-last" (or one row "first"), joined as
// the picture joins them.
QString partOf(const StyledPicture &picture, const QString &range)
{
    // "0-4" gives first 0 and last 4; a single "4" splits into one element, so first and last are
    // both 4.
    const QStringList bounds = range.split(u'-');
    const int first = bounds.first().toInt();
    const int last = bounds.last().toInt();
    // mid() takes a count, last - first + 1, so "0-4" yields five rows joined by the picture's own
    // line break.
    QString text = picture.rows.mid(first, last - first + 1).join(picture.lineBreak());
    // Only a range that ends on the picture's last row gets the final break, and only when the
    // picture has one (the classic chats' closing CR LF).
    if (last == picture.rows.size() - 1 && picture.finalBreak)
        text += picture.lineBreak();
    return text;
}

} // namespace

class MessageSplitterTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInChats_data();
    void builtInChats();
    void offersChatsInOrder();
    void countsLengthAsTheChatCounts_data();
    void countsLengthAsTheChatCounts();
    void warnsAboutShortcodesShownAsText_data();
    void warnsAboutShortcodesShownAsText();
    void customLimits_data();
    void customLimits();
    void splitsIntoWholeRows_data();
    void splitsIntoWholeRows();
    void keepsLettersWholeWhenTheyFit_data();
    void keepsLettersWholeWhenTheyFit();
    void sharesTheBirthdayBannerAsTheChatCounts_data();
    void sharesTheBirthdayBannerAsTheChatCounts();
    void refusesRowLongerThanLimit_data();
    void refusesRowLongerThanLimit();
    void refusesLimitUnderTwo();
    void recordsTextLineOfEveryRow_data();
    void recordsTextLineOfEveryRow();
};

void MessageSplitterTest::builtInChats_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("classic");
    QTest::addColumn<LengthCounting>("counting");
    QTest::addColumn<bool>("showsShortcodes");

    // Each built-in chat counts UTF-16 code units except Mastodon, which counts grapheme clusters.
    const auto units = LengthCounting::Utf16Units;
    QTest::newRow("classic") << u"classic"_s << u"Classic messenger"_s << 400 << true << units
                             << false;
    QTest::newRow("classic-booster") << u"classic-booster"_s << u"Classic messenger with booster"_s
                                     << 1100 << true << units << false;
    QTest::newRow("discord") << u"discord"_s << u"Discord"_s << 2000 << false << units << true;
    QTest::newRow("slack") << u"slack"_s << u"Slack"_s << 4000 << false << units << true;
    QTest::newRow("telegram") << u"telegram"_s << u"Telegram"_s << 4096 << false << units << false;
    QTest::newRow("mastodon") << u"mastodon"_s << u"Mastodon"_s << 500 << false
                              << LengthCounting::GraphemeClusters << false;
}

void MessageSplitterTest::builtInChats()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(int, limit);
    QFETCH(bool, classic);
    QFETCH(LengthCounting, counting);
    QFETCH(bool, showsShortcodes);

    // find returns a pointer, null for an unknown id, so QVERIFY(chat) guards the dereferences
    // below.
    const ChatTarget *chat = ChatTargets::find(id);
    QVERIFY(chat);
    QCOMPARE(chat->name, name);
    QCOMPARE(chat->limit, limit);
    QCOMPARE(chat->lineBreaks == LineBreaks::Classic, classic);
    QCOMPARE(chat->counting, counting);
    QCOMPARE(chat->showsShortcodes, showsShortcodes);
}

void MessageSplitterTest::offersChatsInOrder()
{
    QStringList ids;
    for (const ChatTarget &chat : ChatTargets::builtIn())
        ids << chat.id;
    // builtIn keeps this order: the classic chats first, Mastodon last.
    QCOMPARE(ids, (QStringList{u"classic"_s, u"classic-booster"_s, u"discord"_s, u"slack"_s,
                               u"telegram"_s, u"mastodon"_s}));
}

void MessageSplitterTest::countsLengthAsTheChatCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("clusters");

    QTest::newRow("nothing") << QString() << 0 << 0;
    QTest::newRow("letters") << u"abc"_s << 3 << 3;
    QTest::newRow("star") << u"\u2B50"_s << 1 << 1;
    QTest::newRow("smiley outside the basic plane") << u"\U0001F603"_s << 2 << 1;
    // U+2764 plus the variation selector U+FE0F is 2 code units and one character.
    QTest::newRow("heart with its variation selector") << u"\u2764\uFE0F"_s << 2 << 1;
    QTest::newRow("family joined by zero-width joiners")
        << u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s << 8 << 1;
    QTest::newRow("flag") << u"\U0001F1EB\U0001F1F7"_s << 4 << 1;
    QTest::newRow("thumbs up with a skin tone") << u"\U0001F44D\U0001F3FD"_s << 4 << 1;
    QTest::newRow("letter with a combining accent") << u"e\u0301"_s << 2 << 1;
    // Heart (2 units) + LF (1) + star (1) = 4 units; heart, LF and star are 3 clusters.
    QTest::newRow("rows joined by LF") << u"\u2764\uFE0F\n\u2B50"_s << 4 << 3;
    // CR LF is 2 code units but a single cluster, so "a\r\nb" counts 4 and 3.
    QTest::newRow("CR LF is one character to a reader") << u"a\r\nb"_s << 4 << 3;
    // A line break ends a character whatever stands beside it, so a message is as long as its
    // rows and breaks together (Qt alone splits CR LF after some Indic signs).
    QTest::newRow("CR LF after a Telugu sign") << u"\u0C02\r\n\u0C02"_s << 4 << 3;
}

void MessageSplitterTest::countsLengthAsTheChatCounts()
{
    QFETCH(QString, text);
    QFETCH(int, units);
    QFETCH(int, clusters);

    QCOMPARE(messageLength(text, LengthCounting::Utf16Units), units);
    QCOMPARE(messageLength(text, LengthCounting::GraphemeClusters), clusters);
    // A chat's length() counts in its own way; a custom chat counts code units whatever its limit.
    QCOMPARE(ChatTargets::find(u"discord"_s)->length(text), units);
    QCOMPARE(ChatTargets::find(u"mastodon"_s)->length(text), clusters);
    QCOMPARE(ChatTargets::custom(100).length(text), units);
}

void MessageSplitterTest::warnsAboutShortcodesShownAsText_data()
{
    QTest::addColumn<ShareStyle>("style");
    QTest::addColumn<ChatTarget>("chat");
    QTest::addColumn<QString>("warning");

    // Copies the built-in chat so that each data row holds a ChatTarget value rather than a
    // pointer.
    const auto chat = [](const QString &id) {
        return *ChatTargets::find(id);
    };
    const auto shownAsText = [](const QString &name) {
        return u"%1 shows shortcodes such as :smiley: as text, not as emoji: choose the emoji "
               "style for it."_s.arg(name);
    };
    const ShareStyle shortcodes = ShareStyle::Shortcodes;
    QTest::newRow("classic") << shortcodes << chat(u"classic"_s)
                             << shownAsText(u"Classic messenger"_s);
    QTest::newRow("classic with booster") << shortcodes << chat(u"classic-booster"_s)
                                          << shownAsText(u"Classic messenger with booster"_s);
    QTest::newRow("telegram") << shortcodes << chat(u"telegram"_s) << shownAsText(u"Telegram"_s);
    QTest::newRow("mastodon") << shortcodes << chat(u"mastodon"_s) << shownAsText(u"Mastodon"_s);
    QTest::newRow("discord shows them") << shortcodes << chat(u"discord"_s) << QString();
    QTest::newRow("slack shows them") << shortcodes << chat(u"slack"_s) << QString();
    // A custom chat's rendering is unknown, so shortcodes get no warning for it.
    QTest::newRow("a custom chat could be any")
        << shortcodes << ChatTargets::custom(400) << QString();
    QTest::newRow("emoji suit every chat") << ShareStyle::Emoji << chat(u"telegram"_s) << QString();
    QTest::newRow("codes are the classic chats' own")
        << ShareStyle::Codes << chat(u"classic"_s) << QString();
}

void MessageSplitterTest::warnsAboutShortcodesShownAsText()
{
    QFETCH(ShareStyle, style);
    QFETCH(ChatTarget, chat);
    QFETCH(QString, warning);
    QCOMPARE(shareStyleWarning(style, chat), warning);
}

void MessageSplitterTest::customLimits_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("valid");

    // The accepted range is 10 to 100000 inclusive; the rows probe both ends and one past each.
    QTest::newRow("smallest") << qint64(10) << true;
    QTest::newRow("largest") << qint64(100000) << true;
    QTest::newRow("one under") << qint64(9) << false;
    QTest::newRow("one over") << qint64(100001) << false;
    QTest::newRow("zero") << qint64(0) << false;
    QTest::newRow("negative") << qint64(-500) << false;
}

void MessageSplitterTest::customLimits()
{
    QFETCH(qint64, limit);
    QFETCH(bool, valid);

    QCOMPARE(ChatTargets::isValidCustomLimit(limit), valid);
    if (valid) {
        // Only a limit that passed the check is built into a chat, so the cast to int stays within
        // range.
        const ChatTarget custom = ChatTargets::custom(static_cast<int>(limit));
        QCOMPARE(custom.id, u"custom"_s);
        QCOMPARE(custom.name, u"Custom"_s);
        QCOMPARE(qint64(custom.limit), limit);
        // A custom chat uses plain line breaks, not the classic chats' CR LF.
        QCOMPARE(custom.lineBreaks, LineBreaks::Plain);
    }
    // Neither "custom" nor a wrongly cased built-in id can be found; custom chats come only from
    // custom().
    QVERIFY(!ChatTargets::find(u"custom"_s));
    QVERIFY(!ChatTargets::find(u"Discord"_s));
}

void MessageSplitterTest::splitsIntoWholeRows_data()
{
    QTest::addColumn<MessageGrid>("grid");
    QTest::addColumn<CellTexts>("cells");
    QTest::addColumn<LineBreaks>("lineBreaks");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("parts"); // row ranges of the styled picture

    const auto plain = LineBreaks::Plain;
    const MessageGrid hi = translated(u"HI"_s);                    // 5 rows of 8 cells
    const MessageGrid twoLines = translated(u"HI\r\nA"_s);         // rows 0-5 (8 cells), 6-10 (3)
    const MessageGrid emptyBetween = translated(u"HI\r\n\r\nA"_s); // 0-5, 6-11 empty, 12-16

    // "HI" with "#"/".": five rows of 8 and four line feeds.
    QTest::newRow("fits exactly") << hi << Marks << plain << 44 << QStringList{u"0-4"_s};
    // "HI" alone is 44, so it cannot stay whole at 43: rows 0-3 are 4 * 8 + 3 = 35, and adding row
    // 4 would make 44.
    QTest::newRow("one over: the line alone is too long, so it is cut between rows")
        << hi << Marks << plain << 43 << QStringList{u"0-3"_s, u"4"_s};
    // As emoji every cell is two code units: 5 * 16 + 4.
    QTest::newRow("emoji fit exactly") << hi << Smileys << plain << 84 << QStringList{u"0-4"_s};
    QTest::newRow("emoji one code unit over")
        << hi << Smileys << plain << 83 << QStringList{u"0-3"_s, u"4"_s};
    // The heart is two code units with its variation selector, the star one: "I" is
    // 6 + 4 + 4 + 4 + 6 code units and four line feeds.
    const MessageGrid i = translated(u"I"_s);
    // Heart on star: a full row of "I" is 2 + 2 + 2 = 6 units and a middle row 1 + 2 + 1 = 4.
    const CellTexts heartOnStar = catalogueCellTexts(ShareStyle::Emoji, Heart, Star);
    QTest::newRow("heart with its selector fits exactly")
        << i << heartOnStar << plain << 28 << QStringList{u"0-4"_s};
    QTest::newRow("heart with its selector one over")
        << i << heartOnStar << plain << 27 << QStringList{u"0-3"_s, u"4"_s};
    // The classic chats count the result text: 5 rows of 16 characters, each with its CR LF.
    QTest::newRow("classic result fits exactly")
        << hi << Codes << LineBreaks::Classic << 90 << QStringList{u"0-4"_s};
    // Each row is 16 characters plus CR LF, so 5 * 18 = 90; at 89 the last row goes to a second
    // part with its closing CR LF.
    QTest::newRow("classic: the final CR LF counts")
        << hi << Codes << LineBreaks::Classic << 89 << QStringList{u"0-3"_s, u"4"_s};

    // "HI" with its blank row is 53, "A" is 19, both 73.
    QTest::newRow("two lines fit") << twoLines << Marks << plain << 73 << QStringList{u"0-10"_s};
    // At 72 the picture no longer fits, so the cut falls between the lines, and the blank row 5
    // stays with "HI" (53).
    QTest::newRow("two lines cut between them, the blank row with the line above")
        << twoLines << Marks << plain << 72 << QStringList{u"0-5"_s, u"6-10"_s};
    // "I" with its blank row is 23 and "HI" is 44, both under 45; filling the first part with rows
    // of "HI" would cut a line that fits on its own.
    QTest::newRow("a line that fits is never cut, even for a fuller part")
        << translated(u"I\r\nHI"_s) << Marks << plain << 45 << QStringList{u"0-5"_s, u"6-10"_s};
    // Three lines of 53, 53 and 44: cut between rows they would fit in two parts of 80.
    QTest::newRow("a line that fits is never cut, even to save a message")
        << translated(u"HI\r\nHI\r\nHI"_s) << Marks << plain << 80
        << QStringList{u"0-5"_s, u"6-11"_s, u"12-16"_s};
    // At 20 two rows of 8 with their LF make 17, and a third would make 26, so the five rows go 2,
    // 2 and 1.
    QTest::newRow("a tall line is cut between rows")
        << hi << Marks << plain << 20 << QStringList{u"0-1"_s, u"2-3"_s, u"4"_s};
    // "I" with its blank row is 23; "HI" (44) is too tall for 40. Starting "HI" on a part of
    // its own would take three messages.
    QTest::newRow("a tall line shares a part with the line above to save a message")
        << translated(u"I\r\nHI"_s) << Marks << plain << 40 << QStringList{u"0-6"_s, u"7-10"_s};
    // "I", "HI" (53, too tall for 40) and "I" take three messages either way; filling the
    // first one with a row of "HI" would cut "HI" twice instead of once.
    QTest::newRow("among the fewest messages, the fewest cuts inside a line")
        << translated(u"I\r\nHI\r\nI"_s) << Marks << plain << 40
        << QStringList{u"0-5"_s, u"6-9"_s, u"10-16"_s};
    // Rows 0-5 are 53; the empty rows 6-11 at the cut are dropped, and "A" (19) follows in its own
    // part.
    QTest::newRow("empty line at a cut is dropped")
        << emptyBetween << Marks << plain << 60 << QStringList{u"0-5"_s, u"12-16"_s};
    // All 17 rows: 63 cell characters and 16 LFs make exactly 79, so the empty rows stay inside
    // the single part.
    QTest::newRow("empty line inside a part stays")
        << emptyBetween << Marks << plain << 79 << QStringList{u"0-16"_s};
    // Preset 1 is nine rows of a single line, too long for 50, so it is cut between rows as 4, 4
    // and 1.
    QTest::newRow("a preset is one line, cut between its rows when too long")
        << presetGrid(1) << Marks << plain << 50 << QStringList{u"0-3"_s, u"4-7"_s, u"8"_s};
    // An empty grid splits into no parts without an error.
    QTest::newRow("nothing drawn, nothing to send")
        << MessageGrid{} << Marks << plain << 10 << QStringList{};
    // Two lines of characters without a glyph: eleven rows without cells, ten line feeds.
    const MessageGrid onlyEmptyLines = translated(u"\u00e9\r\n\u00e9"_s);
    // Eleven empty rows joined by ten LFs are 10 characters, which fits a limit of 10.
    QTest::newRow("only empty lines that fit are sent whole")
        << onlyEmptyLines << Marks << plain << 10 << QStringList{u"0-10"_s};
    // At 9 they do not fit, and because there are no cells to send the result is empty and still
    // ok.
    QTest::newRow("only empty lines that do not fit leave nothing to send")
        << onlyEmptyLines << Marks << plain << 9 << QStringList{};
}

void MessageSplitterTest::splitsIntoWholeRows()
{
    QFETCH(MessageGrid, grid);
    QFETCH(CellTexts, cells);
    QFETCH(LineBreaks, lineBreaks);
    QFETCH(int, limit);
    QFETCH(QStringList, parts);

    const StyledPicture picture = stylePicture(grid, cells, lineBreaks);
    // With a picture and a bare limit the splitter counts code units, which is why part.size() is
    // compared with the limit below.
    const MessageSplit split = splitIntoMessages(picture, limit);
    QVERIFY2(split.ok(), qPrintable(split.error));

    QStringList expected;
    for (const QString &range : parts)
        expected << partOf(picture, range);
    QCOMPARE(split.parts, expected);
    for (qsizetype p = 0; p < split.parts.size(); ++p) {
        QVERIFY(split.parts[p].size() <= limit);
        // Only the picture's own first row may start a part without cells.
        if (p > 0 || !picture.rows.first().isEmpty())
            QVERIFY(!split.parts[p].startsWith(picture.lineBreak()));
    }
    // A single part must be the whole picture text, its final break included.
    if (split.parts.size() == 1)
        QCOMPARE(split.parts.first(), picture.text());
}

void MessageSplitterTest::keepsLettersWholeWhenTheyFit_data()
{
    QTest::addColumn<CellTexts>("cells");
    QTest::addColumn<ChatTarget>("chat");
    QTest::addColumn<QStringList>("parts"); // row ranges of the styled picture

    // "HAPPY", "BIRTHDAY" and "TO YOU": rows 0-4 and the blank row 5, 6-10 and the blank row
    // 11, then 12-16. "BIRTHDAY" with its blank row is over 400 but its letters alone are not,
    // so the blank row opens the third message rather than cut a letter in two.
    const ChatTarget classic = *ChatTargets::find(u"classic"_s);
    const QStringList wholeLetters{u"0-5"_s, u"6-10"_s, u"11-16"_s};
    // Codes: 250, 348 and 290 characters with CR LF, so the blank row 11 opens the third part.
    QTest::newRow("codes, classic: 250, 348, 290") << Codes << classic << wholeLetters;
    QTest::newRow("emoji, classic") << Smileys << classic << wholeLetters;
    QTest::newRow("emoji, custom 400") << Smileys << ChatTargets::custom(400) << wholeLetters;
    // Two code units a cell here too, with the classic chat's CR LF.
    QTest::newRow("custom texts, classic")
        << CellTexts{u"\U0001F7E5"_s, u"\u2B1C\uFE0F"_s} << classic << wholeLetters;
    // One code unit a cell: the first two lines fit one message (346), the third the next.
    QTest::newRow("custom single characters, classic")
        << Marks << classic << QStringList{u"0-11"_s, u"12-16"_s};
    // As shortcodes a row of "HAPPY" is about 150 characters and one of "BIRTHDAY" about 250:
    // no line's letters fit one message, so the letters are cut, two rows or one a message.
    QTest::newRow("shortcodes, classic: the letters cannot stay whole")
        << catalogueCellTexts(ShareStyle::Shortcodes, EmoticonCatalogue::DefaultForeground,
                              EmoticonCatalogue::DefaultBackground)
        << classic << QStringList{u"0-1"_s, u"2-3"_s, u"4-5"_s, u"6"_s,     u"7"_s,     u"8"_s,
                                  u"9"_s,   u"10"_s,  u"11"_s,  u"12-13"_s, u"14-15"_s, u"16"_s};
}

void MessageSplitterTest::keepsLettersWholeWhenTheyFit()
{
    QFETCH(CellTexts, cells);
    QFETCH(ChatTarget, chat);
    QFETCH(QStringList, parts);

    const MessageGrid grid = translated(u"HAPPY\r\nBIRTHDAY\r\nTO YOU"_s);
    const StyledPicture picture = stylePicture(grid, cells, chat.lineBreaks);
    // The overload taking a chat applies that chat's line breaks and length counting.
    const MessageSplit split = splitIntoMessages(grid, cells, chat);
    QVERIFY2(split.ok(), qPrintable(split.error));
    QStringList expected;
    for (const QString &range : parts)
        expected << partOf(picture, range);
    QCOMPARE(split.parts, expected);
    for (const QString &part : split.parts)
        QVERIFY(chat.length(part) <= chat.limit);
}

void MessageSplitterTest::sharesTheBirthdayBannerAsTheChatCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ChatTarget>("chat");
    QTest::addColumn<QStringList>("parts"); // row ranges of the styled picture
    QTest::addColumn<QList<int>>("lengths");

    const QString birthday = u"HAPPY\r\nBIRTHDAY\r\nTO YOU"_s;
    const ChatTarget mastodon = *ChatTargets::find(u"mastodon"_s);
    // Mastodon counts the heart with its variation selector as one character: 445 in all.
    QTest::newRow("Mastodon: one post")
        << birthday << mastodon << QStringList{u"0-16"_s} << QList<int>{445};
    // Counted in code units the same picture is 628: "HAPPY" and "BIRTHDAY" with their blank
    // rows, then "TO YOU".
    QTest::newRow("500 code units: two messages")
        << birthday << ChatTargets::custom(500) << QStringList{u"0-11"_s, u"12-16"_s}
        << QList<int>{470, 158};
    // "HAPPY BIRTHDAY" and "TO YOU" with their blank rows fit one post (479 clusters), and "AND
    // MANY MORE" takes the second (274).
    QTest::newRow("Mastodon: three lines in two posts, not four")
        << u"HAPPY BIRTHDAY\r\nTO YOU\r\nAND MANY MORE"_s << mastodon
        << QStringList{u"0-11"_s, u"12-16"_s} << QList<int>{479, 274};
}

void MessageSplitterTest::sharesTheBirthdayBannerAsTheChatCounts()
{
    QFETCH(QString, text);
    QFETCH(ChatTarget, chat);
    QFETCH(QStringList, parts);
    QFETCH(QList<int>, lengths);

    const MessageGrid grid = translated(text);
    const CellTexts heartOnStar = catalogueCellTexts(ShareStyle::Emoji, Heart, Star);
    const MessageSplit split = splitIntoMessages(grid, heartOnStar, chat);
    // The expected parts use plain breaks, which Mastodon and custom chats both use, so partOf
    // rebuilds the same text the splitter sent.
    const StyledPicture picture = stylePicture(grid, heartOnStar, LineBreaks::Plain);
    QStringList expected;
    for (const QString &range : parts)
        expected << partOf(picture, range);
    QCOMPARE(split.parts, expected);
    QList<int> partLengths;
    for (const QString &part : split.parts)
        partLengths << chat.length(part);
    QCOMPARE(partLengths, lengths);
}

void MessageSplitterTest::refusesRowLongerThanLimit_data()
{
    QTest::addColumn<MessageGrid>("grid");
    QTest::addColumn<CellTexts>("cells");
    QTest::addColumn<LineBreaks>("lineBreaks");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("rowLength");
    QTest::addColumn<int>("textLine");

    QTest::newRow("first line") << translated(u"HI"_s) << Marks << LineBreaks::Plain << 7 << 8 << 1;
    QTest::newRow("second line, the first fits")
        << translated(u"A\r\nHI"_s) << Marks << LineBreaks::Plain << 7 << 8 << 2;
    QTest::newRow("emoji count two each")
        << translated(u"HI"_s) << Smileys << LineBreaks::Plain << 15 << 16 << 1;
    // A classic row of codes is 16 characters plus its CR LF, 18, over 17.
    QTest::newRow("the last classic row with its final CR LF")
        << translated(u"HI"_s) << Codes << LineBreaks::Classic << 17 << 18 << 1;
}

void MessageSplitterTest::refusesRowLongerThanLimit()
{
    QFETCH(MessageGrid, grid);
    QFETCH(CellTexts, cells);
    QFETCH(LineBreaks, lineBreaks);
    QFETCH(int, limit);
    QFETCH(int, rowLength);
    QFETCH(int, textLine);

    const MessageSplit split = splitIntoMessages(stylePicture(grid, cells, lineBreaks), limit);
    QVERIFY(!split.ok());
    // A refusal carries no parts at all, not the parts that fit before the long row.
    QVERIFY(split.parts.isEmpty());
    QCOMPARE(split.rowLength, rowLength);
    QCOMPARE(split.limit, limit);
    QCOMPARE(split.textLine, textLine);
    QCOMPARE(split.error, u"A row of text line %1 is %2 characters long, over the limit of %3 "
                          "characters for one message: no split can make it fit."_s.arg(textLine)
                              .arg(rowLength)
                              .arg(limit));
}

void MessageSplitterTest::refusesLimitUnderTwo()
{
    // Limits 1, 0 and -5 are each refused, and the limit is echoed in both the field and the
    // message.
    const StyledPicture picture = stylePicture(translated(u"I"_s), Marks, LineBreaks::Classic);
    for (const int limit : {1, 0, -5}) {
        const MessageSplit split = splitIntoMessages(picture, limit);
        QVERIFY(!split.ok());
        QVERIFY(split.parts.isEmpty());
        QCOMPARE(split.limit, limit);
        QCOMPARE(split.error, u"A limit of %1 characters is too small for a message: it must be "
                              "at least 2."_s.arg(limit));
    }
    // 2 is the smallest accepted limit: an empty picture at 2 gives no error.
    QCOMPARE(splitIntoMessages(stylePicture(MessageGrid{}, Marks, LineBreaks::Plain), 2).error,
             QString());
}

void MessageSplitterTest::recordsTextLineOfEveryRow_data()
{
    QTest::addColumn<MessageGrid>("grid");
    QTest::addColumn<QList<int>>("rowsPerLine");

    // With these options "HI" takes 8 rows instead of 6 and "A" 7 instead of 5, as the "margin
    // rows" case shows.
    const LayoutOptions allOn{1, 1, 1};
    QTest::newRow("one line") << translated(u"HI"_s) << QList<int>{5};
    QTest::newRow("the blank row belongs to the line above")
        << translated(u"HI\r\nA"_s) << QList<int>{6, 5};
    QTest::newRow("margin rows belong to their line")
        << translated(u"HI\r\nA"_s, allOn) << QList<int>{8, 7};
    // With {0, 0, 0} no blank row is added, so each line is its 5 rows.
    QTest::newRow("no blank row") << translated(u"A\r\nB"_s, {0, 0, 0}) << QList<int>{5, 5};
    QTest::newRow("an empty line between") << translated(u"A\r\n\r\nB"_s) << QList<int>{6, 6, 5};
    // A closing line break opens an empty last line, which still gets 5 rows.
    QTest::newRow("a closing line break") << translated(u"A\r\n"_s) << QList<int>{6, 5};
    QTest::newRow("a lone CR ends a line") << translated(u"A\rB"_s) << QList<int>{6, 5};
    // 50 CRs make 51 empty lines: each of the first 50 takes 8 rows and the last takes 7.
    QTest::newRow("tallest text") << translated(QString(50, u'\r'), allOn)
                                  << QList<int>(50, 8) + QList<int>{7};
    QTest::newRow("a preset is one line") << presetGrid(1) << QList<int>{9};
    QTest::newRow("nothing drawn") << MessageGrid{} << QList<int>{};
}

void MessageSplitterTest::recordsTextLineOfEveryRow()
{
    QFETCH(MessageGrid, grid);
    QFETCH(QList<int>, rowsPerLine);

    QList<qint32> expected;
    // Each text line's index is repeated once per row it owns, giving the expected RowLines in row
    // order.
    for (qsizetype line = 0; line < rowsPerLine.size(); ++line)
        expected += QList<qint32>(rowsPerLine[line], static_cast<qint32>(line));
    QCOMPARE(grid.RowLines, expected);
    // RowLines has one entry per row of the grid.
    QCOMPARE(grid.RowLines.size(), grid.GridHeight);
}

// The engine needs no application object, so no QApplication is created.
QTEST_APPLESS_MAIN(MessageSplitterTest)
#include "tst_messagesplitter.moc"
