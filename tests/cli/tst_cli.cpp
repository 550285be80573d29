/*
 * Runs the command-line tool as a child process and checks its exit status, standard output and
 * standard error for each kind of call: drawing text as emoticons or as a grid of 0 and 1, taking
 * defaults from the settings store, describing a result or a preset as JSON, listing the
 * emoticons, help and version, and the refusals with statuses 1, 2 and 3. Most tests go through
 * runCli; those that need resource limits, signals or changed descriptors in the child set them up
 * through a child-process modifier. Data-driven tests pair a _data function that adds rows with a
 * body that fetches them, and init resets m_config before each one.
 */
#include "clirunner.h"
#include "mosaigramversion.h"
#include "result.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "testconfig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// The tool failed as the exit status table says: that status, a one-line reason, no output.
void verifyFailure(const CliRun &run, int status, const QByteArray &reasonStart)
{
    // A failed check returns from this helper only, so the calling test goes on to its own checks
    // after the failure has been recorded.
    QCOMPARE(run.exitCode, status);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith(reasonStart), run.err.constData());
    // Exactly one line break, which the next check places at the end: the reason is a single line
    // with nothing after it.
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith('\n'));
}

// Every row ends in CR LF, the last one included, as the tool prints it; for example {"1", "0"}
// gives "1\r\n0\r\n".
QString rows(const QStringList &lines)
{
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

const QString HI =
    rows({u"10010111"_s, u"10010010"_s, u"11110010"_s, u"10010010"_s, u"10010111"_s});
// Both margins add a blank column on each side (10 wide) and a blank row above and below; the
// bottom margin row, unlike the others, has no CR LF after it.
const QString HIFramed =
    u"0000000000\r\n"_s +
    rows({u"0100101110"_s, u"0100100100"_s, u"0111100100"_s, u"0100100100"_s, u"0100101110"_s}) +
    u"0000000000"_s;
// A (3 wide) directly above B (4 wide): each line's rows are only as wide as that line's letters,
// and without line space no blank row comes between them.
const QString AandB = rows({u"111"_s, u"101"_s, u"111"_s, u"101"_s, u"101"_s, u"1110"_s, u"1001"_s,
                            u"1110"_s, u"1001"_s, u"1110"_s});
// The same two lines with the blank row between them; that row has three cells, as wide as the A
// above it.
const QString AthenB = rows({u"111"_s, u"101"_s, u"111"_s, u"101"_s, u"101"_s, u"000"_s, u"1110"_s,
                             u"1001"_s, u"1110"_s, u"1001"_s, u"1110"_s});
// An empty second line still gives five rows, each with no cells, after the blank row that follows
// A.
const QString AthenEmptyLine =
    rows({u"111"_s, u"101"_s, u"111"_s, u"101"_s, u"101"_s, u"000"_s, {}, {}, {}, {}, {}});

// "10:30" with extended characters on, and with them off (every character unrecognised).
const QString TenThirty =
    rows({u"01000110000111000110"_s, u"11001001010000101001"_s, u"01001011000011001011"_s,
          u"01001101010000101101"_s, u"11100110000111000110"_s});
// Text whose characters are all unrecognised keeps the five-row height but draws no column.
const QString NothingDrawn = rows({{}, {}, {}, {}, {}});

// The letter I drawn with a foreground and a background code.
QString letterI(const QString &fg, const QString &bg)
{
    const QString full = fg + fg + fg;
    const QString middle = bg + fg + bg;
    return rows({full, middle, middle, middle, full});
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so a setting stored by one row of
    // usesStoredDefaults does not reach the next.
    void init() { m_config.reset(); }

    void printsTheMosaigram_data();
    void printsTheMosaigram();
    void usesStoredDefaults_data();
    void usesStoredDefaults();
    void describesTheResultAsJson();
    void describesAPresetAsJson();
    void drawsDigitsAndSignsOnlyWhenAsked();
    void judgesTheResultLength_data();
    void judgesTheResultLength();
    void refusesEmptyOrLongText_data();
    void refusesEmptyOrLongText();
    void rejectsUsageErrors_data();
    void rejectsUsageErrors();
    void rejectsArgumentThatIsNotUtf8();
    void quotesOnlyTheStartOfABadArgument_data();
    void quotesOnlyTheStartOfABadArgument();
    void refusesLongInputAtOnceInLittleMemory_data();
    void refusesLongInputAtOnceInLittleMemory();
    void reportsAnInputThatCannotBeRead_data();
    void reportsAnInputThatCannotBeRead();
    void reportsAnOutputThatCannotBeWritten_data();
    void reportsAnOutputThatCannotBeWritten();
    void listsTheEmoticons();
    void showsVersionAndHelp();
    void helpAndVersionWinOverEverything_data();
    void helpAndVersionWinOverEverything();

private:
    // Reset by init before every run of the tool.
    TestConfigDir m_config;
};

void CliTest::printsTheMosaigram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");

    // With nothing given the foreground is :@ and the background :D, the built-in positions 6 and
    // 1 that describesTheResultAsJson reads back.
    QTest::newRow("default emoticons")
        << QStringList{u"I"_s} << QByteArray() << letterI(u":@"_s, u":D"_s);
    QTest::newRow("positions") << QStringList{u"--fg"_s, u"20"_s, u"--bg"_s, u"2"_s, u"I"_s}
                               << QByteArray() << letterI(u"(Y)"_s, u":S"_s);
    // Codes are matched without regard to case: "(y)" and ":s" give the same letter as positions
    // 20 and 2.
    QTest::newRow("codes in any case")
        << QStringList{u"--fg"_s, u"(y)"_s, u"--bg"_s, u":s"_s, u"I"_s} << QByteArray()
        << letterI(u"(Y)"_s, u":S"_s);
    // The --fg=value form, with codes that hold a digit or an apostrophe, which must not be taken
    // for a position.
    QTest::newRow("codes with a digit and an apostrophe")
        << QStringList{u"--fg=:'("_s, u"--bg=(6)"_s, u"I"_s} << QByteArray()
        << letterI(u":'("_s, u"(6)"_s);
    QTest::newRow("grid") << QStringList{u"--grid"_s, u"HI"_s} << QByteArray() << HI;
    QTest::newRow("grid with every margin")
        << QStringList{u"--grid"_s, u"--side-margins"_s, u"--top-margins"_s, u"HI"_s}
        << QByteArray() << HIFramed;
    QTest::newRow("LF in the argument")
        << QStringList{u"--grid"_s, u"A\nB"_s} << QByteArray() << AthenB;
    // A CR LF pair in the argument is one line break, not two.
    QTest::newRow("no line space")
        << QStringList{u"--grid"_s, u"--no-line-space"_s, u"A\r\nB"_s} << QByteArray() << AandB;
    // After "--" the text may start with a dash; the dash adds only a blank column ahead of H, so
    // each row is 9 cells instead of HI's 8.
    QTest::newRow("text starting with a dash after --")
        << QStringList{u"--grid"_s, u"--"_s, u"-HI"_s} << QByteArray()
        << rows({u"010010111"_s, u"010010010"_s, u"011110010"_s, u"010010010"_s, u"010010111"_s});
    // Standard input loses one final line break, whether it is LF, CR LF or a lone CR, or keeps
    // the text as it is when there is none.
    QTest::newRow("standard input with LF") << QStringList{u"--grid"_s} << QByteArray("HI\n") << HI;
    QTest::newRow("standard input with CR LF")
        << QStringList{u"--grid"_s} << QByteArray("HI\r\n") << HI;
    QTest::newRow("standard input without final break")
        << QStringList{u"--grid"_s} << QByteArray("HI") << HI;
    QTest::newRow("standard input lines")
        << QStringList{u"--grid"_s} << QByteArray("A\nB\n") << AthenB;
    // Only one final break is dropped, so "A\n\n" leaves an empty second line.
    QTest::newRow("standard input keeps all but one final break")
        << QStringList{u"--grid"_s} << QByteArray("A\n\n") << AthenEmptyLine;
    QTest::newRow("standard input with a final CR")
        << QStringList{u"--grid"_s} << QByteArray("HI\r") << HI;
    // U+2028 and U+2029 are line breaks like LF, whether given in an argument or as UTF-8 on
    // standard input.
    QTest::newRow("line separator in the argument")
        << QStringList{u"--grid"_s, u"A\u2028B"_s} << QByteArray() << AthenB;
    QTest::newRow("paragraph separator on standard input")
        << QStringList{u"--grid"_s} << QByteArray("A\u2029B\n") << AthenB;
    QTest::newRow("extended characters")
        << QStringList{u"--grid"_s, u"--extended"_s, u"10:30"_s} << QByteArray() << TenThirty;
    // Without extended characters the digits and the colon are unrecognised, so nothing is drawn.
    QTest::newRow("no extended characters")
        << QStringList{u"--grid"_s, u"--no-extended"_s, u"10:30"_s} << QByteArray() << NothingDrawn;
}

void CliTest::printsTheMosaigram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);

    const CliRun run = runCli(arguments, input);
    // Standard error is compared first so that a failing row shows the tool's own message, not
    // only a wrong status.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The expected text is compared as UTF-8 bytes, the form the tool writes.
    QCOMPARE(run.out, expected.toUtf8());
}

void CliTest::usesStoredDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    // Each row stores one value under its key before the tool runs, and the arguments may override
    // it.
    const QStringList plainI{u"I"_s};
    QTest::newRow("foreground") << SettingsKeys::DefFGEmoti << "20" << plainI
                                << letterI(u"(Y)"_s, u":D"_s);
    QTest::newRow("background") << SettingsKeys::DefBGEmoti << "15" << plainI
                                << letterI(u":@"_s, u"(L)"_s);
    // A stored number is read from the start of the text, so a leading blank does not make it
    // unusable.
    QTest::newRow("stored with a leading blank")
        << SettingsKeys::DefFGEmoti << " 20" << plainI << letterI(u"(Y)"_s, u":D"_s);
    // 25 names no emoticon position (1 to 20), so the foreground falls back to the built-in 6
    // (:@).
    QTest::newRow("no position falls back to 6")
        << SettingsKeys::DefFGEmoti << "25" << plainI << letterI(u":@"_s, u":D"_s);
    // A stored text that is not a number falls back to the built-in background 1 (:D).
    QTest::newRow("not a number falls back to 1")
        << SettingsKeys::DefBGEmoti << "smile" << plainI << letterI(u":@"_s, u":D"_s);
    QTest::newRow("option beats stored emoticon")
        << SettingsKeys::DefFGEmoti << "20" << QStringList{u"--fg"_s, u"1"_s, u"I"_s}
        << letterI(u":D"_s, u":D"_s);
    // The stored side margins and the --top-margins flag together give the fully framed grid.
    QTest::newRow("side margins") << SettingsKeys::ShowLeftSpace << "1"
                                  << QStringList{u"--grid"_s, u"--top-margins"_s, u"HI"_s}
                                  << HIFramed;
    QTest::newRow("flag beats stored side margins")
        << SettingsKeys::ShowLeftSpace << "1"
        << QStringList{u"--grid"_s, u"--no-side-margins"_s, u"HI"_s} << HI;
    // A stored 5 is neither 1 nor 0: the grid gains the top margin row but no bottom one and no
    // side columns.
    QTest::newRow("ShowTop 5 draws the top row only")
        << SettingsKeys::ShowTopSpace << "5" << QStringList{u"--grid"_s, u"HI"_s}
        << u"00000000\r\n"_s + HI;
    QTest::newRow("no line space")
        << SettingsKeys::SpaceBetweenLine << "0" << QStringList{u"--grid"_s, u"A\nB"_s} << AandB;
    QTest::newRow("flag beats stored line space")
        << SettingsKeys::SpaceBetweenLine << "0"
        << QStringList{u"--grid"_s, u"--line-space"_s, u"A\nB"_s} << AthenB;
    const QStringList tenThirty{u"--grid"_s, u"10:30"_s};
    QTest::newRow("extended characters")
        << SettingsKeys::ExtendedChars << "1" << tenThirty << TenThirty;
    QTest::newRow("extended characters stored with a leading blank")
        << SettingsKeys::ExtendedChars << " 1" << tenThirty << TenThirty;
    // The switch is on only when the stored number is 1, so 2 leaves the digits and the colon
    // undrawn.
    QTest::newRow("extended characters stored as 2 are off")
        << SettingsKeys::ExtendedChars << "2" << tenThirty << NothingDrawn;
    QTest::newRow("flag beats stored extended characters")
        << SettingsKeys::ExtendedChars << "1"
        << QStringList{u"--grid"_s, u"--no-extended"_s, u"10:30"_s} << NothingDrawn;
    QTest::newRow("flag beats stored plain letters")
        << SettingsKeys::ExtendedChars << "0"
        << QStringList{u"--grid"_s, u"--extended"_s, u"10:30"_s} << TenThirty;
}

void CliTest::usesStoredDefaults()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    // Written to the store under the application and section the tool reads; the row fails at once
    // when the write does not succeed.
    QVERIFY(SaveSetting(SettingsKeys::Application, SettingsKeys::Section, key, value));
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected.toUtf8());
}

void CliTest::describesTheResultAsJson()
{
    // The text comes on standard input, with two lines and two unrecognised signs.
    const CliRun run = runCli({u"--json"_s}, "hi!?\nx\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.endsWith('\n'));
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    const QStringList keys = {u"text"_s,         u"textLength"_s,     u"grid"_s,
                              u"gridWidth"_s,    u"gridHeight"_s,     u"result"_s,
                              u"resultLength"_s, u"foregroundUsed"_s, u"backgroundUsed"_s,
                              u"totalUsed"_s,    u"unrecognised"_s,   u"verdict"_s,
                              u"advice"_s,       u"foreground"_s,     u"background"_s};
    // Together with the loop below this checks the object holds exactly these fifteen keys, no
    // more.
    QCOMPARE(QStringList(json.keys()).size(), keys.size());
    for (const QString &key : keys)
        QVERIFY2(json.contains(key), qPrintable(key));

    // The final LF is dropped and the inner LF becomes CR LF, so the seven characters are h, i, !,
    // ?, CR, LF and x.
    QCOMPARE(json[u"text"_s].toString(), u"hi!?\r\nx"_s);
    QCOMPARE(json[u"textLength"_s].toInt(), 7);
    // The unrecognised signs add no columns, so the width is HI's 8; the height is 5 rows, the
    // blank row, then 5 rows for x: 11.
    QCOMPARE(json[u"gridWidth"_s].toInt(), 8);
    QCOMPARE(json[u"gridHeight"_s].toInt(), 11);
    QVERIFY(json[u"grid"_s].toString().startsWith(HI + u"00000000\r\n"_s));
    QCOMPARE(json[u"unrecognised"_s].toString(), u"'!', '?'"_s);
    QCOMPARE(json[u"foreground"_s].toInt(), 6);
    QCOMPARE(json[u"background"_s].toInt(), 1);
    const QString result = json[u"result"_s].toString();
    // The first grid row 10010111 as emoticons: foreground :@ for each 1, background :D for each
    // 0.
    QVERIFY(result.startsWith(u":@:D:D:@:D:@:@:@\r\n"_s));
    QCOMPARE(json[u"resultLength"_s].toInt(), result.size());
    // Worked count: the HI rows hold 5+3+5+3+5 = 21 ones and 19 zeros, the blank row 8 zeros, and
    // x ten cells of each, so 31 + 37 = 68 cells in all.
    QCOMPARE(json[u"foregroundUsed"_s].toInt(), 21 + 10);
    QCOMPARE(json[u"backgroundUsed"_s].toInt(), 19 + 8 + 10);
    QCOMPARE(json[u"totalUsed"_s].toInt(), 68);
    QCOMPARE(json[u"verdict"_s].toString(), u"FitsNormal"_s);
    // In the normal case two advice texts come back separated by one blank line.
    QCOMPARE(json[u"advice"_s].toString(), Advice::FitText + u"\r\n\r\n"_s + Advice::WrapWarning);
}

void CliTest::describesAPresetAsJson()
{
    // A preset takes no text: text is empty and the grid, emoticons and result come from the
    // preset alone.
    const CliRun run = runCli({u"--preset"_s, u"2"_s, u"--json"_s});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json[u"text"_s].toString(), QString());
    QCOMPARE(json[u"textLength"_s].toInt(), 0);
    QCOMPARE(json[u"gridWidth"_s].toInt(), 16);
    QCOMPARE(json[u"gridHeight"_s].toInt(), 6);
    QCOMPARE(json[u"resultLength"_s].toInt(), 228);
    QCOMPARE(json[u"foreground"_s].toInt(), 15);
    QCOMPARE(json[u"background"_s].toInt(), 4);
    QCOMPARE(json[u"unrecognised"_s].toString(), u"{none}"_s);
    QVERIFY(json[u"result"_s].toString().startsWith(u":O:O"_s));
}

void CliTest::drawsDigitsAndSignsOnlyWhenAsked()
{
    const QString text = u"HAPPY 2027!"_s;
    // With --extended every character of the text is drawn, so nothing is listed as unrecognised.
    const QJsonObject on =
        QJsonDocument::fromJson(runCli({u"--json"_s, u"--extended"_s, text}).out).object();
    QCOMPARE(on[u"unrecognised"_s].toString(), u"{none}"_s);
    QCOMPARE(on[u"gridWidth"_s].toInt(), 44);

    // Without the flag the digits and the sign are listed, as they always were, and the
    // output is what the letters alone give.
    const QJsonObject off = QJsonDocument::fromJson(runCli({u"--json"_s, text}).out).object();
    // Each unrecognised character is listed once per occurrence, quoted, in the text's order.
    QCOMPARE(off[u"unrecognised"_s].toString(), u"'2', '0', '2', '7', '!'"_s);
    // Both runs give the same set of keys.
    QCOMPARE(QStringList(off.keys()), QStringList(on.keys()));
    const CliRun plain = runCli({text});
    QCOMPARE(plain.exitCode, 0);
    // Without --extended the output is what "HAPPY " alone gives, the trailing space included.
    QCOMPARE(plain.out, runCli({u"HAPPY "_s}).out);
    QCOMPARE(runCli({u"--no-extended"_s, text}).out, plain.out);
}

void CliTest::judgesTheResultLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("advice");

    QTest::newRow("normal") << "HELLO"
                            << "FitsNormal"
                            << Advice::FitText + u"\r\n\r\n"_s + Advice::WrapWarning;
    // The verdict follows the result's length: two words need the boosted limit, and its advice is
    // a single text.
    QTest::newRow("boosted") << "HELLO WORLD"
                             << "FitsBoosted" << Advice::BoosterText;
    // Fifty characters are still accepted (51 are refused), so the translation succeeds with exit
    // status 0 and only the verdict says it is too long.
    QTest::newRow("too long") << QString(50, u'M') << "TooLong" << Advice::TooLongText;
}

void CliTest::judgesTheResultLength()
{
    QFETCH(QString, text);
    QFETCH(QString, verdict);
    QFETCH(QString, advice);

    const CliRun run = runCli({u"--json"_s, text});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json[u"verdict"_s].toString(), verdict);
    QCOMPARE(json[u"advice"_s].toString(), advice);
}

void CliTest::refusesEmptyOrLongText_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("message");

    // Both refusals exit with status 1 and print only these fixed lines on standard error.
    const QByteArray empty =
        "Please enter something to translate, with a maximum of 50 characters.\n";
    const QByteArray tooLong = "The text you entered is too long, please shorten it.\n";
    QTest::newRow("empty argument") << QStringList{QString()} << QByteArray() << empty;
    QTest::newRow("empty input") << QStringList() << QByteArray() << empty;
    // The one final break is dropped, which leaves nothing to translate.
    QTest::newRow("input of one line break") << QStringList() << QByteArray("\r\n") << empty;
    QTest::newRow("51 letters") << QStringList{QString(51, u'A')} << QByteArray() << tooLong;
    // 24 + 1 + 25 bytes are 50 characters as typed, but the LF becomes CR LF, so the text counts
    // 51 and is refused; the limit is applied after line breaks are converted.
    QTest::newRow("50 characters until LF becomes CR LF")
        << QStringList() << QByteArray(24, 'A') + '\n' + QByteArray(25, 'B') + '\n'
        << tooLong;
    // The same count holds for U+2028, which also becomes CR LF.
    QTest::newRow("50 characters until a separator becomes CR LF")
        << QStringList{QString(24, u'A') + u'\u2028' + QString(25, u'B')} << QByteArray()
        << tooLong;
    QTest::newRow("long argument") << QStringList{QString(100000, u'A')} << QByteArray() << tooLong;
}

void CliTest::refusesEmptyOrLongText()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, message);

    const CliRun run = runCli(arguments, input);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, message);
}

void CliTest::rejectsUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");

    // Every row here must end with status 2, one line beginning with the tool's name and nothing
    // on standard output.
    const QByteArray none;
    QTest::newRow("unknown option") << QStringList{u"--bogus"_s, u"HI"_s} << none;
    QTest::newRow("position 0") << QStringList{u"--fg"_s, u"0"_s, u"HI"_s} << none;
    QTest::newRow("position 21") << QStringList{u"--bg"_s, u"21"_s, u"HI"_s} << none;
    QTest::newRow("unknown code") << QStringList{u"--fg"_s, u":X"_s, u"HI"_s} << none;
    QTest::newRow("empty emoticon") << QStringList{u"--bg="_s, u"HI"_s} << none;
    QTest::newRow("missing value") << QStringList{u"--fg"_s} << none;
    // Presets are numbered 1 to 3, and a preset takes no text and none of the emoticon, margin,
    // line-space or extended options.
    QTest::newRow("preset 0") << QStringList{u"--preset"_s, u"0"_s} << none;
    QTest::newRow("preset 4") << QStringList{u"--preset"_s, u"4"_s} << none;
    QTest::newRow("preset not a number") << QStringList{u"--preset"_s, u"x"_s} << none;
    QTest::newRow("preset with text") << QStringList{u"--preset"_s, u"1"_s, u"HI"_s} << none;
    QTest::newRow("preset with --fg")
        << QStringList{u"--preset"_s, u"1"_s, u"--fg"_s, u"1"_s} << none;
    QTest::newRow("preset with --bg")
        << QStringList{u"--preset"_s, u"1"_s, u"--bg"_s, u":D"_s} << none;
    QTest::newRow("preset with --side-margins")
        << QStringList{u"--preset"_s, u"1"_s, u"--side-margins"_s} << none;
    QTest::newRow("preset with --no-top-margins")
        << QStringList{u"--preset"_s, u"2"_s, u"--no-top-margins"_s} << none;
    QTest::newRow("preset with --line-space")
        << QStringList{u"--preset"_s, u"3"_s, u"--line-space"_s} << none;
    QTest::newRow("preset with --extended")
        << QStringList{u"--preset"_s, u"1"_s, u"--extended"_s} << none;
    QTest::newRow("contradicting flags")
        << QStringList{u"--top-margins"_s, u"--no-top-margins"_s, u"HI"_s} << none;
    QTest::newRow("contradicting extended flags")
        << QStringList{u"--extended"_s, u"--no-extended"_s, u"HI"_s} << none;
    QTest::newRow("grid and json") << QStringList{u"--grid"_s, u"--json"_s, u"HI"_s} << none;
    QTest::newRow("two texts") << QStringList{u"HI"_s, u"THERE"_s} << none;
    QTest::newRow("list with a text") << QStringList{u"--list"_s, u"HI"_s} << none;
    QTest::newRow("list with --fg") << QStringList{u"--list"_s, u"--fg"_s, u"1"_s} << none;
    QTest::newRow("list with --json") << QStringList{u"--json"_s, u"--list"_s} << none;
    // A lead byte followed by a byte that cannot continue it is not UTF-8.
    QTest::newRow("input not UTF-8") << QStringList() << QByteArray("H\xc3(I\n");
    // UTF-8 does not allow surrogates to be encoded, so these bytes are refused like any other
    // broken input.
    QTest::newRow("input with encoded surrogate") << QStringList() << QByteArray("\xed\xa0\x80");
}

void CliTest::rejectsUsageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);

    const CliRun run = runCli(arguments, input);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.startsWith("mosaigram-cli: "));
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith('\n'));
}

void CliTest::rejectsArgumentThatIsNotUtf8()
{
    // QProcess passes arguments as UTF-8, so the shell makes the broken byte.
    const CliRun run =
        runProcess(u"/bin/sh"_s, {u"-c"_s, u"exec \"$0\" \"$(printf 'H\\377I')\""_s, CliPath}, {});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.contains("UTF-8"));
}

void CliTest::quotesOnlyTheStartOfABadArgument_data()
{
    QTest::addColumn<QStringList>("arguments");

    // More than 120 KiB after a valid-looking code, so the reason must not quote the whole value.
    const QString huge = u"(Y)"_s + QString(120 * 1024, u'x');
    QTest::newRow("emoticon code") << QStringList{u"--fg"_s, huge, u"HI"_s};
    QTest::newRow("position") << QStringList{u"--bg"_s, QString(1000, u'7'), u"HI"_s};
    QTest::newRow("preset") << QStringList{u"--preset"_s, huge};
    QTest::newRow("unknown option") << QStringList{u"--"_s + huge.sliced(3), u"HI"_s};
    // Line breaks of several kinds in the value must not break the one-line reason.
    QTest::newRow("line breaks") << QStringList{u"--fg"_s, u"a\nb\u2028c\rd"_s, u"HI"_s};
}

// A reason stays one short line, whatever the user typed.
void CliTest::quotesOnlyTheStartOfABadArgument()
{
    QFETCH(QStringList, arguments);

    const CliRun run = runCli(arguments);
    verifyFailure(run, 2, "mosaigram-cli: ");
    // However long the argument, the whole message stays under 160 bytes.
    QVERIFY2(run.err.size() < 160, run.err.left(200).constData());
}

void CliTest::refusesLongInputAtOnceInLittleMemory_data()
{
    QTest::addColumn<QByteArray>("input");

    // 300 bytes are far above the 50-character limit; even bytes that are not UTF-8 get the
    // too-long refusal (status 1), not status 2.
    QTest::newRow("letters") << QByteArray(300, 'A');
    QTest::newRow("bytes that are not UTF-8") << QByteArray(300, '\xff');
    QTest::newRow("a lot") << QByteArray(8 * 1024 * 1024, 'A');
}

// Standard input stays open: the tool must not wait for its end to refuse it.
void CliTest::refusesLongInputAtOnceInLittleMemory()
{
    QFETCH(QByteArray, input);

    QProcess process;
    // Memory the tool could not stay under if it kept the input (or six times it). A build
    // with the address sanitizer reserves far more address space, so it goes without.
#ifndef __SANITIZE_ADDRESS__
    process.setChildProcessModifier([] {
        const rlimit memory{256 * 1024 * 1024, 256 * 1024 * 1024};
        ::setrlimit(RLIMIT_AS, &memory);
    });
#endif
    process.start(CliPath, {});
    QVERIFY(process.waitForStarted());
    // The write channel is never closed, so the tool sees no end of input and must refuse after
    // reading past the limit; otherwise the 20-second wait fails.
    process.write(input);
    QVERIFY(process.waitForFinished(20000));
    CliRun run{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    // Normal exit: the tool was not ended by a signal, as it would be if it ran out of the capped
    // memory.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    verifyFailure(run, 1, "The text you entered is too long, please shorten it.\n");
}

void CliTest::reportsAnInputThatCannotBeRead_data()
{
    QTest::addColumn<bool>("closed");

    QTest::newRow("a folder") << false;
    QTest::newRow("closed") << true;
}

void CliTest::reportsAnInputThatCannotBeRead()
{
    QFETCH(bool, closed);
    // The folder lives until the end of the test, after the child has run.
    const QTemporaryDir folder;
    const QByteArray folderName = QFile::encodeName(folder.path());

    const CliRun run = runCli({}, {}, [closed, folderName] {
        ::close(STDIN_FILENO);
        // open returns the lowest free descriptor, so the folder becomes standard input; reading a
        // directory then fails, while in the other case descriptor 0 is not open at all.
        if (!closed)
            ::open(folderName.constData(), O_RDONLY); // takes descriptor 0
    });
    verifyFailure(run, 2, "mosaigram-cli: cannot read standard input");
}

void CliTest::reportsAnOutputThatCannotBeWritten_data()
{
    QTest::addColumn<int>("kind");

    QTest::newRow("closed") << 0;
    QTest::newRow("pipe closed at the reading end") << 1;
    QTest::newRow("file at its size limit") << 2;
    // As `(ulimit -f 0; mosaigram-cli --json HI > out)` in a shell: the tool itself must not
    // be ended by the limit's signal.
    QTest::newRow("file at its size limit, its signal not ignored") << 3;
}

// As when the disk is full: the output goes nowhere, and the tool says so.
void CliTest::reportsAnOutputThatCannotBeWritten()
{
    QFETCH(int, kind);
    const QTemporaryDir folder;
    const QString file = folder.filePath(u"out.txt"_s);

    int pipeEnds[2] = {-1, -1};
    // The reading end is closed at once, so writing to the other end fails.
    QCOMPARE(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);
    QProcess process;
    // Kinds 2 and 3 send standard output to a file that the size limit of 0 keeps empty.
    if (kind >= 2)
        process.setStandardOutputFile(file);
    process.setChildProcessModifier([kind, pipeEnds] {
        if (kind == 0) {
            ::close(STDOUT_FILENO);
        } else if (kind == 1) {
            // Ignoring SIGPIPE makes the write fail with an error instead of ending the tool.
            std::signal(SIGPIPE, SIG_IGN); // the write itself fails, as for any filter
            ::dup2(pipeEnds[1], STDOUT_FILENO);
        } else {
            // Kind 2 ignores SIGXFSZ; kind 3 keeps its default action, so the tool must not let
            // the signal end it.
            std::signal(SIGXFSZ, kind == 2 ? SIG_IGN : SIG_DFL);
            const rlimit size{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
    });
    process.start(CliPath, kind == 3 ? QStringList{u"--json"_s, u"HI"_s} : QStringList{u"HI"_s});
    ::close(pipeEnds[1]);
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Standard output is not read here: it goes to a closed descriptor, a pipe nobody reads or the
    // file.
    const CliRun run{process.exitCode(), {}, process.readAllStandardError()};
    // Every kind must end with status 3 and one line that names the write failure.
    verifyFailure(run, 3, "mosaigram-cli: cannot write standard output: ");
    if (kind >= 2)
        QCOMPARE(QFileInfo(file).size(), 0);
}

void CliTest::listsTheEmoticons()
{
    const CliRun run = runCli({u"--list"_s});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    // Each line is the position, a tab, the code, a tab and the name; splitting on LF leaves one
    // empty piece after the last break.
    QCOMPARE(lines.size(), 21); // 20 lines, each ending with a line break
    QCOMPARE(lines[0], QByteArray("1\t:D\tOpen-mouthed smiley"));
    QCOMPARE(lines[13], QByteArray("14\t:'(\tCrying face"));
    QCOMPARE(lines[19], QByteArray("20\t(Y)\tThumbs up"));
    QCOMPARE(lines[20], QByteArray());
}

void CliTest::showsVersionAndHelp()
{
    const CliRun version = runCli({u"--version"_s});
    QCOMPARE(version.exitCode, 0);
    // The version macro is a string literal, joined at compile time with the expected line.
    QCOMPARE(version.out, QByteArray("mosaigram-cli " MOSAIGRAM_VERSION "\n"));

    const CliRun help = runCli({u"--help"_s});
    QCOMPARE(help.exitCode, 0);
    for (const char *expected : {"[TEXT]", "--fg <E>", "--preset <N>", "--json", "--extended"})
        QVERIFY2(help.out.contains(expected), expected);
    // Each status line of the help's exit status table is checked, with the line breaks around it,
    // so a reworded or reordered table fails here.
    for (const char *status :
         {"Exit status:\n", "\n  0  done\n",
          "\n  1  the text was refused (empty, too long) or cannot be shaped as asked\n",
          "\n     or the module --png and fonts need is missing or cannot be loaded\n",
          "\n  2  a usage error, input that is not UTF-8, or standard input that cannot be read\n",
          "\n  3  the output could not be written\n"})
        QVERIFY2(help.out.contains(status), status);
}

void CliTest::helpAndVersionWinOverEverything_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("outputStart");

    const QByteArray help = "Usage: ";
    const QByteArray version = "mosaigram-cli " MOSAIGRAM_VERSION "\n";
    // Help answers even with a value out of range, an unknown option, conflicting flags or two
    // texts.
    QTest::newRow("help with a bad value") << QStringList{u"--fg"_s, u"99"_s, u"--help"_s} << help;
    QTest::newRow("help with an unknown option") << QStringList{u"--bogus"_s, u"-h"_s} << help;
    QTest::newRow("help with a conflict")
        << QStringList{u"--grid"_s, u"--json"_s, u"--help"_s, u"A"_s, u"B"_s} << help;
    // When both are asked, help comes first, whatever their order on the line.
    QTest::newRow("help before version") << QStringList{u"--version"_s, u"--help"_s} << help;
    QTest::newRow("version with --list") << QStringList{u"--list"_s, u"--version"_s} << version;
    // Version also wins over --list and over an option left without its value.
    QTest::newRow("version with a missing value")
        << QStringList{u"--version"_s, u"--fg"_s} << version;
}

// As in other tools, --help and --version answer whatever else is on the line.
void CliTest::helpAndVersionWinOverEverything()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, outputStart);

    const CliRun run = runCli(arguments);
    // Exit status 0 and an empty standard error: none of the other errors is reported.
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(outputStart), run.out.left(80));
    QCOMPARE(run.err, QByteArray());
}

// The tests need no windows, so the main function starts only a core application.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
