/*
 * Runs the mosaigram-cli executable as a child process with font lettering options and checks its
 * exit status, standard output, standard error and the JSON it prints. runTool starts the tool,
 * closes its input and collects both output channels, and json parses the captured output.
 * storeLettering writes into the "Lettering" settings section, so later runs in the same test read
 * those stored values. init resets m_config before every test function and data row.
 */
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

const QString TestFont = QStringLiteral(MOSAIGRAM_TEST_FONT);

// Result of one tool run; exitCode starts at -1, so a run that never finishes fails every
// comparison with the exit statuses the tests expect.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(MOSAIGRAM_CLI_PATH), arguments);
    // Closing the tool's input gives it end of input at once, so a run that would read text from
    // standard input cannot wait for more.
    process.closeWriteChannel();
    // waitForFinished uses Qt's default timeout; on timeout or failure to start, the empty Run is
    // returned.
    if (!process.waitForFinished())
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonObject json(const Run &run)
{
    // Output that is not a JSON object gives an empty object, so later lookups return empty values
    // and the comparisons fail rather than crash.
    return QJsonDocument::fromJson(run.out).object();
}

void storeLettering(const QString &key, const QString &value)
{
    // QVERIFY in this helper leaves only the helper on failure; the failure is still recorded
    // against the running test.
    QVERIFY(SaveSetting(SettingsKeys::Application, u"Lettering"_s, key, value));
}

} // namespace

class CliLetteringTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt calls init before every test function and every data row.
    void init() { m_config.reset(); }

    void drawsEveryCharacterWithAFont_data()
    {
        QTest::addColumn<QStringList>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonObject>("lettering");
        QTest::newRow("Unifont, Japanese")
            << QStringList{u"--font"_s, u"Unifont"_s, u"--rows"_s, u"16"_s} << u"こんにちは"_s
            << QJsonObject{{u"family"_s, u"Unifont"_s}, {u"file"_s, QString()}, {u"rows"_s, 16}};
        QTest::newRow("font file, three scripts")
            << QStringList{u"--font-file"_s, TestFont, u"--rows"_s, u"12"_s}
            << u"ŁÓDŹ ΓΕΙΑ ПРИВЕТ"_s
            << QJsonObject{{u"family"_s, QString()}, {u"file"_s, TestFont}, {u"rows"_s, 12}};
        // No --rows is given, yet the expected lettering reports 16 rows.
        QTest::newRow("default height")
            << QStringList{u"--font"_s, u"Unifont"_s} << u"שלום"_s
            << QJsonObject{{u"family"_s, u"Unifont"_s}, {u"file"_s, QString()}, {u"rows"_s, 16}};
    }

    void drawsEveryCharacterWithAFont()
    {
        QFETCH(QStringList, font);
        QFETCH(QString, text);
        QFETCH(QJsonObject, lettering);
        const Run run = runTool(font + QStringList{u"--json"_s, text});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QJsonObject result = json(run);
        // "{none}" in unrecognised is what the test expects when every character was drawn with
        // the font.
        QCOMPARE(result.value(u"unrecognised"_s).toString(), u"{none}"_s);
        QCOMPARE(result.value(u"lettering"_s).toObject(), lettering);
        // Block letters are 5 rows high (checked in blockLettersAreUnchanged), so a height above 5
        // shows the font path was taken.
        QVERIFY(result.value(u"gridHeight"_s).toInt() > 5);

        // --grid draws the same cells.
        const Run grid = runTool(font + QStringList{u"--grid"_s, text});
        QCOMPARE(grid.exitCode, 0);
        // The --grid output must equal the JSON "grid" string exactly.
        QCOMPARE(QString::fromUtf8(grid.out), result.value(u"grid"_s).toString());
    }

    // Block letters, stored or asked for, print exactly what the tool printed before fonts.
    void blockLettersAreUnchanged()
    {
        const QStringList arguments{u"--json"_s, u"HI ЖЖ"_s};
        const Run plain = runTool(arguments);
        QCOMPARE(plain.exitCode, 0);
        // Block lettering leaves the "lettering" key out of the JSON altogether.
        QVERIFY(!json(plain).contains(u"lettering"_s));
        QCOMPARE(json(plain).value(u"gridHeight"_s).toInt(), 5);

        storeLettering(u"Mode"_s, u"block"_s);
        storeLettering(u"Family"_s, u"Unifont"_s);
        // A stored Mode of "block" wins over a stored Family.
        QCOMPARE(runTool(arguments).out, plain.out);

        storeLettering(u"Mode"_s, u"font"_s);
        // --block on the command line wins over a stored Mode of "font".
        QCOMPARE(runTool(QStringList{u"--block"_s} + arguments).out, plain.out);
    }

    void usesTheStoredFont()
    {
        storeLettering(u"Mode"_s, u"font"_s);
        storeLettering(u"File"_s, TestFont);
        storeLettering(u"Rows"_s, u"12"_s);
        const Run run = runTool({u"--json"_s, u"ПРИВЕТ"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(json(run).value(u"lettering"_s).toObject().value(u"file"_s).toString(), TestFont);
        QCOMPARE(json(run).value(u"unrecognised"_s).toString(), u"{none}"_s);

        // A stored font that is gone is named, as a given one is.
        storeLettering(u"File"_s, u"/nonexistent/Gone.ttf"_s);
        const Run gone = runTool({u"ПРИВЕТ"_s});
        // Exit 2 is the status for a named font that cannot be used, the same as in
        // refusesWhatCannotBeLettered.
        QCOMPARE(gone.exitCode, 2);
        QVERIFY(gone.err.contains("/nonexistent/Gone.ttf"));
    }

    void refusesWhatCannotBeLettered_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("family not installed")
            << QStringList{u"--font"_s, u"No Such Family 42"_s, u"HI"_s} << 2
            << QByteArray("mosaigram-cli: The font \"No Such Family 42\" is not installed.");
        QTest::newRow("file not a font")
            << QStringList{u"--font-file"_s, QStringLiteral(__FILE__), u"HI"_s} << 2
            << QByteArray("mosaigram-cli: The font file \"" __FILE__);
        QTest::newRow("rows too few")
            << QStringList{u"--font"_s, u"Unifont"_s, u"--rows"_s, u"4"_s, u"HI"_s} << 2
            << QByteArray("mosaigram-cli: --rows: 4 is not a height from 5 to 32");
        QTest::newRow("rows without a font")
            << QStringList{u"--rows"_s, u"8"_s, u"HI"_s} << 2
            << QByteArray("mosaigram-cli: --rows needs --font or --font-file");
        QTest::newRow("font and file")
            << QStringList{u"--font"_s, u"Unifont"_s, u"--font-file"_s, TestFont, u"HI"_s} << 2
            << QByteArray("mosaigram-cli: --font and --font-file cannot be combined");
        QTest::newRow("block and font")
            << QStringList{u"--block"_s, u"--font"_s, u"Unifont"_s, u"HI"_s} << 2
            << QByteArray("mosaigram-cli: --block and --font cannot be combined");
        // Fifty copies of one character at 32 rows must exceed the grid the tool will draw; this
        // refusal is exit 1, not the usage status 2.
        QTest::newRow("grid too large") << QStringList{u"--font-file"_s, TestFont, u"--rows"_s,
                                                       u"32"_s, QString(50, QChar(0x1671))}
                                        << 1 << QByteArray("The lettered text would be ");
    }

    void refusesWhatCannotBeLettered()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        const Run run = runTool(arguments);
        QCOMPARE(run.exitCode, status);
        QCOMPARE(run.out, QByteArray());
        // Only a prefix is compared, since messages go on after it; the whole error text is
        // printed when the check fails.
        QVERIFY2(run.err.startsWith(reason), run.err.constData());
        // Each refusal is exactly one line.
        QCOMPARE(run.err.count('\n'), 1);
    }

    void listsTheInstalledFamilies()
    {
        const Run run = runTool({u"--list-fonts"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        // SkipEmptyParts drops the empty piece after the final newline.
        const QStringList families = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(families.contains(u"Unifont"_s));
        QVERIFY(families.contains(u"DejaVu Sans"_s));
        // Equal sizes of the list and its set mean no family is listed twice.
        QCOMPARE(families.size(), QSet<QString>(families.begin(), families.end()).size());
    }

private:
    TestConfigDir m_config;
};

QTEST_MAIN(CliLetteringTest)
#include "tst_cli_lettering.moc"
