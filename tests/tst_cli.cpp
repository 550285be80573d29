/*
 * Runs the built mosaigram-cli as a child process for each case and checks its exit code, standard
 * output and standard error byte for byte. runCli passes the arguments, writes any input to the
 * child's standard input and then closes it. Each test function starts from an empty configuration
 * directory, so the only settings the child sees are those a test saves with SaveSetting first.
 * Expected grids are built with rows(), which ends every row with CR LF, and emoticon output is
 * built with letterI. The tests keep three exit codes apart: 0 when output is printed, 1 for text
 * that is empty or too long, and 2 for usage errors.
 */
#include "mosaigramversion.h"
#include "result.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "testconfig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

// The build supplies the path of the executable under test through the MOSAIGRAM_CLI_PATH macro.
const QString CliPath = QStringLiteral(MOSAIGRAM_CLI_PATH);

struct CliRun {
    // Stays -1 when runProcess gives up, so a child that never started or never finished fails
    // every exit-code check, since those expect 0, 1 or 2.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliRun runProcess(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    // waitForStarted and waitForFinished use Qt's default timeout; on either failure the default
    // CliRun is returned, with empty output.
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Closing the write channel gives the child end of input. Without it, a run that reads
    // standard input would wait until the finish timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished())
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

CliRun runCli(const QStringList &arguments, const QByteArray &input = {})
{
    return runProcess(CliPath, arguments, input);
}

// Every row, including the last, ends with CR LF. For example, rows({"1", "0"}) gives
// "1\r\n0\r\n".
QString rows(const QStringList &lines)
{
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

// HI as a grid: five rows of eight cells each, where 1 is a foreground cell and 0 a background
// cell.
const QString HI =
    rows({u"10010111"_s, u"10010010"_s, u"11110010"_s, u"10010010"_s, u"10010111"_s});
// HI with one background column on each side (8 becomes 10) and one row above and below. The
// bottom row here carries no final line break.
const QString HIFramed =
    u"0000000000\r\n"_s +
    rows({u"0100101110"_s, u"0100100100"_s, u"0111100100"_s, u"0100100100"_s, u"0100101110"_s}) +
    u"0000000000"_s;
// A directly over B with no spacer row. Rows are not padded, so A's rows keep three cells and B's
// keep four.
const QString AandB = rows({u"111"_s, u"101"_s, u"111"_s, u"101"_s, u"101"_s, u"1110"_s, u"1001"_s,
                            u"1110"_s, u"1001"_s, u"1110"_s});
// The same letters with a spacer row "000" between them.
const QString AthenB = rows({u"111"_s, u"101"_s, u"111"_s, u"101"_s, u"101"_s, u"000"_s, u"1110"_s,
                             u"1001"_s, u"1110"_s, u"1001"_s, u"1110"_s});
// The trailing empty line still produces five rows, each holding no cells.
const QString AthenEmptyLine =
    rows({u"111"_s, u"101"_s, u"111"_s, u"101"_s, u"101"_s, u"000"_s, {}, {}, {}, {}, {}});

// "10:30" with extended characters on, and with them off (every character unrecognised).
const QString TenThirty =
    rows({u"01000110000111000110"_s, u"11001001010000101001"_s, u"01001011000011001011"_s,
          u"01001101010000101101"_s, u"11100110000111000110"_s});
// What text with no drawable character prints: five rows, each only a line break.
const QString NothingDrawn = rows({{}, {}, {}, {}, {}});

// The letter I drawn with a foreground and a background code.
QString letterI(const QString &fg, const QString &bg)
{
    // The middle column is foreground in every row, and the three middle rows have background
    // cells on both sides.
    const QString full = fg + fg + fg;
    const QString middle = bg + fg + bg;
    return rows({full, middle, middle, middle, full});
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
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
    void listsTheEmoticons();
    void showsVersionAndHelp();

private:
    TestConfigDir m_config;
};

void CliTest::printsTheMosaigram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");

    // With nothing stored, the foreground is ":@" and the background ":D". The JSON test below
    // shows these as positions 6 and 1.
    QTest::newRow("default emoticons")
        << QStringList{u"I"_s} << QByteArray() << letterI(u":@"_s, u":D"_s);
    // Positions pick emoticons from the --list numbering: 20 gives "(Y)" and 2 gives ":S".
    QTest::newRow("positions") << QStringList{u"--fg"_s, u"20"_s, u"--bg"_s, u"2"_s, u"I"_s}
                               << QByteArray() << letterI(u"(Y)"_s, u":S"_s);
    QTest::newRow("codes in any case")
        << QStringList{u"--fg"_s, u"(y)"_s, u"--bg"_s, u":s"_s, u"I"_s} << QByteArray()
        << letterI(u"(Y)"_s, u":S"_s);
    // The "--fg=" form carries the value in the same argument. The codes must match including the
    // apostrophe and digit.
    QTest::newRow("codes with a digit and an apostrophe")
        << QStringList{u"--fg=:'("_s, u"--bg=(6)"_s, u"I"_s} << QByteArray()
        << letterI(u":'("_s, u"(6)"_s);
    QTest::newRow("grid") << QStringList{u"--grid"_s, u"HI"_s} << QByteArray() << HI;
    QTest::newRow("grid with every margin")
        << QStringList{u"--grid"_s, u"--side-margins"_s, u"--top-margins"_s, u"HI"_s}
        << QByteArray() << HIFramed;
    // A bare LF in the argument starts a new line, just as CR LF does in the next row.
    QTest::newRow("LF in the argument")
        << QStringList{u"--grid"_s, u"A\nB"_s} << QByteArray() << AthenB;
    QTest::newRow("no line space")
        << QStringList{u"--grid"_s, u"--no-line-space"_s, u"A\r\nB"_s} << QByteArray() << AandB;
    // "--" ends the options, so "-HI" is taken as text. The result has one more leading background
    // column than HI.
    QTest::newRow("text starting with a dash after --")
        << QStringList{u"--grid"_s, u"--"_s, u"-HI"_s} << QByteArray()
        << rows({u"010010111"_s, u"010010010"_s, u"011110010"_s, u"010010010"_s, u"010010111"_s});
    QTest::newRow("standard input with LF") << QStringList{u"--grid"_s} << QByteArray("HI\n") << HI;
    QTest::newRow("standard input with CR LF")
        << QStringList{u"--grid"_s} << QByteArray("HI\r\n") << HI;
    QTest::newRow("standard input without final break")
        << QStringList{u"--grid"_s} << QByteArray("HI") << HI;
    QTest::newRow("standard input lines")
        << QStringList{u"--grid"_s} << QByteArray("A\nB\n") << AthenB;
    // Only one final break is dropped from standard input. With "A\n\n", the second break survives
    // and produces an empty line.
    QTest::newRow("standard input keeps all but one final break")
        << QStringList{u"--grid"_s} << QByteArray("A\n\n") << AthenEmptyLine;
    QTest::newRow("extended characters")
        << QStringList{u"--grid"_s, u"--extended"_s, u"10:30"_s} << QByteArray() << TenThirty;
    // Turning extended characters off draws nothing for "10:30", yet the run still succeeds.
    QTest::newRow("no extended characters")
        << QStringList{u"--grid"_s, u"--no-extended"_s, u"10:30"_s} << QByteArray() << NothingDrawn;
}

void CliTest::printsTheMosaigram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);

    const CliRun run = runCli(arguments, input);
    // No warning may reach standard error, even when the text holds characters that are not drawn.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected.toUtf8());
}

void CliTest::usesStoredDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    const QStringList plainI{u"I"_s};
    // Stored position 20 gives "(Y)" as foreground, while the background keeps its default ":D".
    QTest::newRow("foreground") << SettingsKeys::DefFGEmoti << "20" << plainI
                                << letterI(u"(Y)"_s, u":D"_s);
    QTest::newRow("background") << SettingsKeys::DefBGEmoti << "15" << plainI
                                << letterI(u":@"_s, u"(L)"_s);
    QTest::newRow("stored with a leading blank")
        << SettingsKeys::DefFGEmoti << " 20" << plainI << letterI(u"(Y)"_s, u":D"_s);
    // 25 is outside 1 to 20, so the stored value is ignored and the default ":@" is drawn.
    QTest::newRow("no position falls back to 6")
        << SettingsKeys::DefFGEmoti << "25" << plainI << letterI(u":@"_s, u":D"_s);
    QTest::newRow("not a number falls back to 1")
        << SettingsKeys::DefBGEmoti << "smile" << plainI << letterI(u":@"_s, u":D"_s);
    QTest::newRow("option beats stored emoticon")
        << SettingsKeys::DefFGEmoti << "20" << QStringList{u"--fg"_s, u"1"_s, u"I"_s}
        << letterI(u":D"_s, u":D"_s);
    // The stored side margins add the side columns, and the --top-margins flag adds the rows,
    // giving the full HIFramed grid.
    QTest::newRow("side margins") << SettingsKeys::ShowLeftSpace << "1"
                                  << QStringList{u"--grid"_s, u"--top-margins"_s, u"HI"_s}
                                  << HIFramed;
    QTest::newRow("flag beats stored side margins")
        << SettingsKeys::ShowLeftSpace << "1"
        << QStringList{u"--grid"_s, u"--no-side-margins"_s, u"HI"_s} << HI;
    // A stored 5 produces the row above the grid but no row below it.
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
    // A stored 2 leaves extended characters off.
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

    // The setting is saved before the child starts, so the child reads it from the same
    // configuration directory. Only the exit code and output are checked here.
    QVERIFY(SaveSetting(SettingsKeys::Application, SettingsKeys::Section, key, value));
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected.toUtf8());
}

void CliTest::describesTheResultAsJson()
{
    // The lower-case input draws the same grid as HI. The final LF is dropped and the inner LF
    // becomes CR LF, so the text is "hi!?\r\nx", seven characters.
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
    // Matches exactly these fifteen keys and no others.
    QCOMPARE(QStringList(json.keys()).size(), keys.size());
    for (const QString &key : keys)
        QVERIFY2(json.contains(key), qPrintable(key));

    QCOMPARE(json[u"text"_s].toString(), u"hi!?\r\nx"_s);
    QCOMPARE(json[u"textLength"_s].toInt(), 7);
    QCOMPARE(json[u"gridWidth"_s].toInt(), 8);
    // 11 rows: five for the first line, one spacer row and five for "x".
    QCOMPARE(json[u"gridHeight"_s].toInt(), 11);
    QVERIFY(json[u"grid"_s].toString().startsWith(HI + u"00000000\r\n"_s));
    // Each undrawn character appears in single quotes, separated by comma and blank, in the order
    // the characters occur.
    QCOMPARE(json[u"unrecognised"_s].toString(), u"'!', '?'"_s);
    QCOMPARE(json[u"foreground"_s].toInt(), 6);
    QCOMPARE(json[u"background"_s].toInt(), 1);
    const QString result = json[u"result"_s].toString();
    // The first grid row "10010111" traced cell by cell: 1 becomes ":@" and 0 becomes ":D".
    QVERIFY(result.startsWith(u":@:D:D:@:D:@:@:@\r\n"_s));
    QCOMPARE(json[u"resultLength"_s].toInt(), result.size());
    QCOMPARE(json[u"foregroundUsed"_s].toInt(), 21 + 10);
    QCOMPARE(json[u"backgroundUsed"_s].toInt(), 19 + 8 + 10);
    // The two counts above add up: 31 + 37 = 68.
    QCOMPARE(json[u"totalUsed"_s].toInt(), 68);
    QCOMPARE(json[u"verdict"_s].toString(), u"FitsNormal"_s);
    QCOMPARE(json[u"advice"_s].toString(), Advice::FitText + u"\r\n\r\n"_s + Advice::WrapWarning);
}

void CliTest::describesAPresetAsJson()
{
    // A preset takes no text and brings its own emoticons, here 15 and 4 rather than the defaults.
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
    // "{none}" marks an empty unrecognised list.
    QCOMPARE(json[u"unrecognised"_s].toString(), u"{none}"_s);
    QVERIFY(json[u"result"_s].toString().startsWith(u":O:O"_s));
}

void CliTest::drawsDigitsAndSignsOnlyWhenAsked()
{
    const QString text = u"HAPPY 2027!"_s;
    const QJsonObject on =
        QJsonDocument::fromJson(runCli({u"--json"_s, u"--extended"_s, text}).out).object();
    QCOMPARE(on[u"unrecognised"_s].toString(), u"{none}"_s);
    // With extended characters on, nothing in the text is left undrawn.
    QCOMPARE(on[u"gridWidth"_s].toInt(), 44);

    // Without the flag the digits and the sign are listed, as they always were, and the
    // output is what the letters alone give.
    const QJsonObject off = QJsonDocument::fromJson(runCli({u"--json"_s, text}).out).object();
    QCOMPARE(off[u"unrecognised"_s].toString(), u"'2', '0', '2', '7', '!'"_s);
    // The JSON carries the same keys whether or not extended characters are on.
    QCOMPARE(QStringList(off.keys()), QStringList(on.keys()));
    const CliRun plain = runCli({text});
    QCOMPARE(plain.exitCode, 0);
    // Undrawn characters add nothing to the output, so the full text prints the same as "HAPPY "
    // alone.
    QCOMPARE(plain.out, runCli({u"HAPPY "_s}).out);
    // With nothing stored, --no-extended matches leaving the flag out.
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
    QTest::newRow("boosted") << "HELLO WORLD"
                             << "FitsBoosted" << Advice::BoosterText;
    // Fifty characters are accepted as input, so the run succeeds even though the verdict says the
    // result is too long.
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

    // Text refusals go to standard error with exit code 1 and nothing on standard output.
    const QByteArray empty =
        "Please enter something to translate, with a maximum of 50 characters.\n";
    const QByteArray tooLong = "The text you entered is too long, please shorten it.\n";
    QTest::newRow("empty argument") << QStringList{QString()} << QByteArray() << empty;
    // With no text argument, the text is read from standard input; here that input is empty.
    QTest::newRow("empty input") << QStringList() << QByteArray() << empty;
    // The single final break is dropped, which leaves no text.
    QTest::newRow("input of one line break") << QStringList() << QByteArray("\r\n") << empty;
    QTest::newRow("51 letters") << QStringList{QString(51, u'A')} << QByteArray() << tooLong;
    // 24 + 1 + 25 + 1 bytes come in. The final LF is dropped, and the inner LF becomes CR LF: 24 +
    // 2 + 25 = 51 characters, one over the limit.
    QTest::newRow("50 characters until LF becomes CR LF")
        << QStringList() << QByteArray(24, 'A') + '\n' + QByteArray(25, 'B') + '\n'
        << tooLong;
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

    const QByteArray none;
    QTest::newRow("unknown option") << QStringList{u"--bogus"_s, u"HI"_s} << none;
    QTest::newRow("position 0") << QStringList{u"--fg"_s, u"0"_s, u"HI"_s} << none;
    QTest::newRow("position 21") << QStringList{u"--bg"_s, u"21"_s, u"HI"_s} << none;
    QTest::newRow("unknown code") << QStringList{u"--fg"_s, u":X"_s, u"HI"_s} << none;
    QTest::newRow("empty emoticon") << QStringList{u"--bg="_s, u"HI"_s} << none;
    // --fg as the last argument has no value to take.
    QTest::newRow("missing value") << QStringList{u"--fg"_s} << none;
    QTest::newRow("preset 0") << QStringList{u"--preset"_s, u"0"_s} << none;
    QTest::newRow("preset 4") << QStringList{u"--preset"_s, u"4"_s} << none;
    QTest::newRow("preset not a number") << QStringList{u"--preset"_s, u"x"_s} << none;
    // A preset cannot be combined with text or with either emoticon option.
    QTest::newRow("preset with text") << QStringList{u"--preset"_s, u"1"_s, u"HI"_s} << none;
    QTest::newRow("preset with --fg")
        << QStringList{u"--preset"_s, u"1"_s, u"--fg"_s, u"1"_s} << none;
    QTest::newRow("preset with --bg")
        << QStringList{u"--preset"_s, u"1"_s, u"--bg"_s, u":D"_s} << none;
    QTest::newRow("contradicting flags")
        << QStringList{u"--top-margins"_s, u"--no-top-margins"_s, u"HI"_s} << none;
    QTest::newRow("contradicting extended flags")
        << QStringList{u"--extended"_s, u"--no-extended"_s, u"HI"_s} << none;
    // --grid and --json pick different outputs and cannot both be given.
    QTest::newRow("grid and json") << QStringList{u"--grid"_s, u"--json"_s, u"HI"_s} << none;
    QTest::newRow("two texts") << QStringList{u"HI"_s, u"THERE"_s} << none;
    // Invalid UTF-8 on standard input counts as a usage error, not as a text refusal.
    QTest::newRow("input not UTF-8") << QStringList() << QByteArray("H\xc3(I\n");
    QTest::newRow("input with encoded surrogate") << QStringList() << QByteArray("\xed\xa0\x80");
}

void CliTest::rejectsUsageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);

    const CliRun run = runCli(arguments, input);
    // Every usage error exits with 2 and prints exactly one line, prefixed with the program name,
    // to standard error.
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

void CliTest::listsTheEmoticons()
{
    const CliRun run = runCli({u"--list"_s});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    // Twenty newline-terminated lines split into 21 parts, and the last part is empty. Each line
    // is the position, the code and the name, separated by tabs.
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
    // The expected line joins the name, the version macro from mosaigramversion.h and a newline.
    QCOMPARE(version.out, QByteArray("mosaigram-cli " MOSAIGRAM_VERSION "\n"));

    const CliRun help = runCli({u"--help"_s});
    QCOMPARE(help.exitCode, 0);
    for (const char *expected : {"[TEXT]", "--fg <E>", "--preset <N>", "--json", "--extended"})
        QVERIFY2(help.out.contains(expected), expected);
}

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
