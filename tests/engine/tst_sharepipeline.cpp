// The one sharing pipeline both front ends call: the whole picture, the messages with their
// lengths, the status line and the problem, for every kind of request.
#include "chattarget.h"
#include "emoticon.h"
#include "result.h"
#include "sharepipeline.h"
#include "translatedgrid.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

// Foreground pick. sharePicture takes the foreground before the background.
constexpr int Heart = 15;
// Background pick. ComputeResult takes it before the foreground, the reverse of sharePicture's
// order.
constexpr int Star = 17;
// Three lines of letters, long enough to be split under the smaller custom limits.
const QString Birthday = u"HAPPY\r\nBIRTHDAY\r\nTO YOU"_s;

// "" for no chat, a built-in chat's id, or "custom N".
std::optional<ChatTarget> chatNamed(const QString &name)
{
    // No name means no chat, so the picture is shared whole and not split into messages.
    if (name.isEmpty())
        return std::nullopt;
    // The number after the first space, such as 300 or 500, is handed to ChatTargets::custom.
    if (name.startsWith(u"custom "_s))
        return ChatTargets::custom(name.section(u' ', 1).toInt());
    // Any other name must be a built-in chat id, because the result of find is dereferenced
    // unchecked.
    return *ChatTargets::find(name);
}

} // namespace

class SharePipelineTest : public QObject
{
    Q_OBJECT

private slots:
    void sharesThePicture_data();
    void sharesThePicture();
    void codesForTheClassicChatAreTheResultText();
    void anEmptyGridHasNoCells();
};

void SharePipelineTest::sharesThePicture_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ShareStyle>("style");
    QTest::addColumn<CellTexts>("custom");
    QTest::addColumn<QString>("chat");
    QTest::addColumn<ShareProblem>("problem");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("status"); // the status line, or its start for a long row
    QTest::addColumn<QString>("lineBreak");

    const CellTexts none;
    QTest::newRow("codes, classic, fits")
        << u"HI"_s << ShareStyle::Codes << none << u"classic"_s << ShareProblem::None << 1
        << u"Fits in one message"_s << u"\r\n"_s;
    // Mastodon counts each heart with its selector as one character: 445 in all.
    QTest::newRow("emoji for mastodon, one post")
        << Birthday << ShareStyle::Emoji << none << u"mastodon"_s << ShareProblem::None << 1
        << u"Fits in one message"_s << u"\n"_s;
    // Counted in code units instead, the same picture runs past 500 and is split into two
    // messages.
    QTest::newRow("emoji for 500 code units, two messages")
        << Birthday << ShareStyle::Emoji << none << u"custom 500"_s << ShareProblem::None << 2
        << u"2 messages"_s << u"\n"_s;
    // Under a 300 limit the shortcode picture is split into twelve messages.
    QTest::newRow("shortcodes for a small limit")
        << Birthday << ShareStyle::Shortcodes << none << u"custom 300"_s << ShareProblem::None << 12
        << u"12 messages"_s << u"\n"_s;
    // The first custom text fills foreground cells and the second fills background cells, as the
    // check on the picture's start shows.
    QTest::newRow("custom texts for discord")
        << u"HI"_s << ShareStyle::Custom << CellTexts{u":partyparrot:"_s, u":blank:"_s}
        << u"discord"_s << ShareProblem::None << 1 << u"Fits in one message"_s << u"\n"_s;
    // Forty W's make one row too long for the 400-character classic limit. No messages are
    // produced, and the problem becomes both the status and the error.
    QTest::newRow("a row over the limit")
        << QString(40, u'W') << ShareStyle::Codes << none << u"classic"_s
        << ShareProblem::RowTooLong << 0 << u"A row of text line 1 is "_s << u"\r\n"_s;
    // A custom text of only blanks is rejected, leaving no picture, no status and no line break.
    QTest::newRow("a custom text breaking a rule")
        << u"HI"_s << ShareStyle::Custom << CellTexts{u":partyparrot:"_s, u"   "_s} << u"discord"_s
        << ShareProblem::CustomText << 0 << QString() << QString();
    // Without a chat no messages are made, and emoji rows are joined with a bare LF.
    QTest::newRow("emoji without a chat: one picture, LF")
        << u"HI"_s << ShareStyle::Emoji << none << QString() << ShareProblem::None << 0 << QString()
        << u"\n"_s;
    QTest::newRow("codes without a chat: the result's CR LF")
        << u"HI"_s << ShareStyle::Codes << none << QString() << ShareProblem::None << 0 << QString()
        << u"\r\n"_s;
}

void SharePipelineTest::sharesThePicture()
{
    QFETCH(QString, text);
    QFETCH(ShareStyle, style);
    QFETCH(CellTexts, custom);
    QFETCH(QString, chat);
    QFETCH(ShareProblem, problem);
    QFETCH(int, parts);
    QFETCH(QString, status);
    QFETCH(QString, lineBreak);

    const ShareFormat format{style, custom, chatNamed(chat)};
    // translated turns the typed text into a MessageGrid, which sharePicture reads along with the
    // two picks and the format.
    const SharedPicture shared = sharePicture(translated(text), Heart, Star, format);

    QCOMPARE(shared.problem, problem);
    QCOMPARE(shared.parts.size(), parts);
    QCOMPARE(shared.lineBreak, lineBreak);
    if (problem == ShareProblem::RowTooLong) {
        QVERIFY2(shared.status.startsWith(status), qPrintable(shared.status));
        QVERIFY(shared.status.contains(u"over the limit of 400 characters"_s));
        QCOMPARE(shared.error, shared.status);
    } else {
        QCOMPARE(shared.status, status);
        QVERIFY(shared.error.isEmpty());
    }
    // Only a custom-text problem leaves no whole picture. A row that is too long still produces
    // one.
    QCOMPARE(shared.hasWhole(), problem != ShareProblem::CustomText);
    QCOMPARE(shared.whole.isEmpty(), problem == ShareProblem::CustomText);
    QCOMPARE(shared.partLengths.size(), shared.parts.size());
    // With a chat, the whole is measured by that chat's own count. Without one, its plain size is
    // used.
    QCOMPARE(shared.wholeLength,
             format.chat ? format.chat->length(shared.whole) : shared.whole.size());
    // Only rows that name a chat produce parts, so format.chat is set whenever this loop body
    // runs.
    for (qsizetype i = 0; i < shared.parts.size(); ++i) {
        QCOMPARE(shared.partLengths[i], format.chat->length(shared.parts[i]));
        QVERIFY(shared.partLengths[i] <= format.chat->limit);
        // Each message is a piece of the whole picture, not rewritten text.
        QVERIFY(shared.whole.contains(shared.parts[i]));
    }
    if (style == ShareStyle::Custom && problem == ShareProblem::None)
        QVERIFY(shared.whole.startsWith(u":partyparrot::blank::blank::partyparrot:"_s));
    // The translated letters begin with a foreground cell, so the emoji picture starts with the
    // Heart emoji.
    if (style == ShareStyle::Emoji)
        QVERIFY(shared.whole.startsWith(EmoticonCatalogue::at(Heart).emoji));
}

// The classic messenger gets the main window's result text, character for character, and its
// length is the result length.
void SharePipelineTest::codesForTheClassicChatAreTheResultText()
{
    const MessageGrid grid = translated(u"HI"_s);
    // Star is the background and Heart the foreground, the same choice sharePicture receives below
    // in its own order.
    const ResultSummary result = ComputeResult(grid.GridText, grid.Unrecognised, Star, Heart);
    // Runs once without a chat and once with the classic chat, and both must give the result text.
    for (const std::optional<ChatTarget> &chat :
         {std::optional<ChatTarget>(),
          std::optional<ChatTarget>(*ChatTargets::find(u"classic"_s))}) {
        const SharedPicture shared =
            sharePicture(grid, Heart, Star, ShareFormat{ShareStyle::Codes, {}, chat});
        QCOMPARE(shared.whole, result.ResultText);
        if (chat) {
            // The classic chat gets the whole result as a single message of the result's length.
            QCOMPARE(shared.parts, QStringList{result.ResultText});
            QCOMPARE(shared.partLengths.value(0), result.ResultLength);
        }
    }
}

// A cleared grid is nothing to share, whatever the style; its empty picture is still written
// for the command-line tool, which prints what it is asked.
void SharePipelineTest::anEmptyGridHasNoCells()
{
    const MessageGrid empty;
    // Custom style with no texts at all still reports NoCells, so the empty grid is judged before
    // any custom text.
    for (ShareStyle style : {ShareStyle::Codes, ShareStyle::Custom}) {
        const SharedPicture shared = sharePicture(
            empty, Heart, Star, ShareFormat{style, {}, *ChatTargets::find(u"discord"_s)});
        QCOMPARE(shared.problem, ShareProblem::NoCells);
        QVERIFY(!shared.hasCells());
        QVERIFY(!shared.hasWhole());
        QVERIFY(shared.whole.isEmpty());
        QVERIFY(shared.parts.isEmpty());
    }
}

// Unlike the result test, this one creates a QCoreApplication before running.
QTEST_GUILESS_MAIN(SharePipelineTest)
#include "tst_sharepipeline.moc"
