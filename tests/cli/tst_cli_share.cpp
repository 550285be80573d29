// mosaigram-cli's sharing options: styles, custom texts, chats and limits, one part, the JSON
// keys they add, and every way of getting them wrong.
#include "clirunner.h"
#include "emoticon.h"
#include "presets.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "testconfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

QString outputOf(const QStringList &arguments, const QByteArray &input = {})
{
    const CliRun run = runCli(arguments, input);
    if (run.exitCode != 0)
        qWarning("exit %d: %s", run.exitCode, run.err.constData());
    return QString::fromUtf8(run.out);
}

QJsonObject jsonOf(const QStringList &arguments)
{
    return QJsonDocument::fromJson(outputOf(arguments + QStringList{u"--json"_s}).toUtf8())
        .object();
}

// The letter I, rows joined by LF, with a text for its filled and its empty cells.
QString letterI(const QString &fg, const QString &bg)
{
    const QString full = fg + fg + fg;
    const QString middle = bg + fg + bg;
    return QStringList{full, middle, middle, middle, full}.join(u'\n');
}

// Between two parts: a line holding a single form feed.
const QString Cut = u"\n\f\n"_s;

const QString Angry = u"\U0001F620"_s;
const QString Smiley = u"\U0001F603"_s;
const QString Heart = u"\u2764\uFE0F"_s;
const QString Star = u"\u2B50"_s;

} // namespace

class CliShareTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_config.reset(); }

    // Exactly what standard output gets.
    void printsThePictureInTheStyle_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("emoji, rows joined by LF") << QStringList{u"--style"_s, u"emoji"_s, u"I"_s}
                                                  << QByteArray() << letterI(Angry, Smiley);
        QTest::newRow("shortcodes with the emoticons given")
            << QStringList{u"--style"_s, u"shortcodes"_s, u"--fg"_s, u"(L)"_s,
                           u"--bg"_s,    u"17"_s,         u"I"_s}
            << QByteArray() << letterI(u":heart:"_s, u":star:"_s);
        QTest::newRow("custom texts, the text from standard input")
            << QStringList{u"--fg-text"_s, u":partyparrot:"_s, u"--bg-text"_s, u":blank:"_s}
            << QByteArray("i\n") << letterI(u":partyparrot:"_s, u":blank:"_s);
        QTest::newRow("a limit cuts between rows of a tall line")
            << QStringList{u"--fg-text"_s, u"X"_s,  u"--bg-text"_s, u"."_s,
                           u"--limit"_s,   u"10"_s, u"I"_s}
            << QByteArray() << u"XXX\n.X."_s + Cut + u".X.\n.X."_s + Cut + u"XXX"_s;
        QTest::newRow("one part of them")
            << QStringList{u"--fg-text"_s, u"X"_s,      u"--bg-text"_s, u"."_s, u"--limit"_s,
                           u"10"_s,        u"--part"_s, u"2"_s,         u"I"_s}
            << QByteArray() << u".X.\n.X."_s;
        QTest::newRow("two lines are cut between the lines")
            << QStringList{u"--fg-text"_s,       u"X"_s,       u"--bg-text"_s, u"."_s,
                           u"--no-line-space"_s, u"--limit"_s, u"20"_s,        u"I\nI"_s}
            << QByteArray() << letterI(u"X"_s, u"."_s) + Cut + letterI(u"X"_s, u"."_s);
        QTest::newRow("the grid cut for a chat")
            << QStringList{u"--grid"_s, u"--limit"_s, u"12"_s, u"I"_s} << QByteArray()
            << u"111\n010\n010"_s + Cut + u"010\n111"_s;
        QTest::newRow("a classic chat keeps the result's CR LF")
            << QStringList{u"--style"_s, u"emoji"_s, u"--chat"_s, u"classic"_s, u"I"_s}
            << QByteArray() << letterI(Angry, Smiley).replace(u"\n"_s, u"\r\n"_s) + u"\r\n"_s;
    }

    void printsThePictureInTheStyle()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        const CliRun run = runCli(arguments, input);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QTEST(QString::fromUtf8(run.out), "expected");
    }

    // With codes and a chat the picture fits into one, so nothing changes from today.
    void codesPrintWhatTheyPrintedBefore_data()
    {
        QTest::addColumn<QStringList>("sharing");
        QTest::addColumn<QStringList>("before");

        QTest::newRow("style codes")
            << QStringList{u"--style"_s, u"codes"_s, u"HI"_s} << QStringList{u"HI"_s};
        QTest::newRow("classic chat")
            << QStringList{u"--chat"_s, u"classic"_s, u"HI\nYOU"_s} << QStringList{u"HI\nYOU"_s};
        QTest::newRow("its one part")
            << QStringList{u"--chat"_s, u"classic"_s, u"--part"_s, u"1"_s, u"HI"_s}
            << QStringList{u"HI"_s};
        QTest::newRow("a preset for the booster")
            << QStringList{u"--preset"_s, u"1"_s, u"--chat"_s, u"classic-booster"_s}
            << QStringList{u"--preset"_s, u"1"_s};
        QTest::newRow("the grid") << QStringList{u"--grid"_s, u"--chat"_s, u"classic"_s, u"HI"_s}
                                  << QStringList{u"--grid"_s, u"HI"_s};
    }

    void codesPrintWhatTheyPrintedBefore()
    {
        QFETCH(QStringList, sharing);
        QFETCH(QStringList, before);
        const QString expected = outputOf(before);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(outputOf(sharing), expected);
    }

    // The birthday wish in emoji, hearts on stars: one Mastodon post, which counts each heart
    // with its variation selector as one character; two messages of whole lines where the
    // limit counts code units.
    void birthdayWishForMastodon()
    {
        const QStringList emoji = {u"--style"_s, u"emoji"_s, u"--fg"_s,
                                   u"15"_s,      u"--bg"_s,  u"17"_s};
        const QString text = u"HAPPY\nBIRTHDAY\nTO YOU"_s;
        const QString post = outputOf(emoji + QStringList{u"--chat"_s, u"mastodon"_s, text});
        QCOMPARE(post, outputOf(emoji + QStringList{text}));
        QCOMPARE(post.split(u'\n').size(), 17);
        QCOMPARE(post.count(Heart) + post.count(Star) + post.count(u'\n'), 445);

        const QStringList arguments = emoji + QStringList{u"--limit"_s, u"500"_s};
        const QStringList parts = outputOf(arguments + QStringList{text}).split(Cut);
        QCOMPARE(parts.size(), 2);
        for (const QString &part : parts) {
            QVERIFY2(part.size() <= 500, qPrintable(QString::number(part.size())));
            QVERIFY(!part.contains(u'\f'));
        }
        // HAPPY and BIRTHDAY, each with its blank row, then TO YOU.
        QCOMPARE(parts[0].split(u'\n').size(), 12);
        QCOMPARE(parts[1].split(u'\n').size(), 5);
        QVERIFY(parts[0].startsWith(Heart + Star + Star + Heart));
        QCOMPARE(outputOf(arguments + QStringList{u"--part"_s, u"2"_s, text}), parts[1]);
    }

    // The classic limit with two-unit cells: BIRTHDAY's blank row opens the third message so
    // that every letter stays whole (250, 348 and 290 characters).
    void birthdayWishKeepsEveryLetterWhole()
    {
        const QStringList parts = outputOf({u"--style"_s, u"emoji"_s, u"--chat"_s, u"classic"_s,
                                            u"HAPPY\nBIRTHDAY\nTO YOU"_s})
                                      .split(u"\r\n\f\r\n"_s);
        QList<qsizetype> lengths;
        for (const QString &part : parts)
            lengths << part.size();
        QCOMPARE(lengths, (QList<qsizetype>{250, 348, 290}));
        QCOMPARE(parts[1].count(u"\r\n"_s), 4);
    }

    // Shortcodes for a chat that shows them as text: written all the same, with one line of
    // warning on standard error.
    void warnsAboutShortcodesShownAsText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("warning");

        const QString shortcodes = u"shortcodes"_s;
        QTest::newRow("telegram")
            << QStringList{u"--style"_s, shortcodes, u"--chat"_s, u"telegram"_s}
            << u"mosaigram-cli: warning: Telegram shows shortcodes such as :smiley: as text, not "
               "as emoji: choose the emoji style for it.\n"_s;
        QTest::newRow("classic, as JSON")
            << QStringList{u"--json"_s, u"--style"_s, shortcodes, u"--chat"_s, u"classic"_s}
            << u"mosaigram-cli: warning: Classic messenger shows shortcodes such as :smiley: as "
               "text, not as emoji: choose the emoji style for it.\n"_s;
        QTest::newRow("discord shows them")
            << QStringList{u"--style"_s, shortcodes, u"--chat"_s, u"discord"_s} << QString();
        QTest::newRow("no chat chosen") << QStringList{u"--style"_s, shortcodes} << QString();
        QTest::newRow("emoji for telegram")
            << QStringList{u"--style"_s, u"emoji"_s, u"--chat"_s, u"telegram"_s} << QString();
    }

    void warnsAboutShortcodesShownAsText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, warning);
        const CliRun run = runCli(arguments + QStringList{u"HI"_s});
        QCOMPARE(run.exitCode, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY(out.contains(u":angry:"_s) || out.contains(Angry));
        QCOMPARE(QString::fromUtf8(run.err), warning);
    }

    void storedDefaultsAndPresetsAreStyled()
    {
        QVERIFY(SaveSetting(SettingsKeys::Application, SettingsKeys::Section,
                            SettingsKeys::DefFGEmoti, u"15"_s));
        QVERIFY(SaveSetting(SettingsKeys::Application, SettingsKeys::Section,
                            SettingsKeys::DefBGEmoti, u"17"_s));
        QCOMPARE(outputOf({u"--style"_s, u"emoji"_s, u"I"_s}), letterI(Heart, Star));

        // A preset keeps its own emoticons, whatever is stored.
        const Preset &preset = PresetTable::slot(2);
        QString expected = preset.PresetRows;
        expected.replace(u"\r\n"_s, u"\n"_s)
            .replace(u'1', u"F"_s)
            .replace(u'0', EmoticonCatalogue::at(preset.PresetBG).shortcode)
            .replace(u"F"_s, EmoticonCatalogue::at(preset.PresetFG).shortcode);
        QCOMPARE(outputOf({u"--preset"_s, u"2"_s, u"--style"_s, u"shortcodes"_s}), expected);
    }

    void jsonGainsOnlyTheKeysAskedFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("added");

        QTest::newRow("a style") << QStringList{u"--style"_s, u"emoji"_s, u"HI"_s}
                                 << QStringList{u"style"_s};
        QTest::newRow("custom texts")
            << QStringList{u"--fg-text"_s, u"A"_s, u"--bg-text"_s, u"B"_s, u"HI"_s}
            << QStringList{u"style"_s};
        QTest::newRow("a chat") << QStringList{u"--chat"_s, u"discord"_s, u"HI"_s}
                                << QStringList{u"limit"_s, u"parts"_s};
        QTest::newRow("a style and a limit")
            << QStringList{u"--style"_s, u"shortcodes"_s, u"--limit"_s, u"100"_s, u"HI"_s}
            << QStringList{u"limit"_s, u"parts"_s, u"style"_s};
    }

    void jsonGainsOnlyTheKeysAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, added);
        const QJsonObject before = jsonOf({u"HI"_s});
        QJsonObject json = jsonOf(arguments);
        QVERIFY(!json.isEmpty());

        QStringList keys = json.keys();
        for (const QString &key : before.keys())
            keys.removeOne(key);
        QCOMPARE(keys, added);
        for (const QString &key : before.keys())
            QCOMPARE(json.value(key), before.value(key));
    }

    void jsonStyleAndParts()
    {
        const QJsonObject json =
            jsonOf({u"--fg-text"_s, u"X"_s, u"--bg-text"_s, u"."_s, u"--limit"_s, u"10"_s, u"I"_s});
        const QJsonObject style = json.value(u"style"_s).toObject();
        QCOMPARE(style.value(u"name"_s).toString(), u"custom"_s);
        QCOMPARE(style.value(u"foreground"_s).toString(), u"X"_s);
        QCOMPARE(style.value(u"background"_s).toString(), u"."_s);
        QCOMPARE(style.value(u"picture"_s).toString(), letterI(u"X"_s, u"."_s));
        QCOMPARE(json.value(u"limit"_s).toInt(), 10);
        QCOMPARE(json.value(u"parts"_s).toArray(),
                 QJsonArray({u"XXX\n.X."_s, u".X.\n.X."_s, u"XXX"_s}));
    }

    void refusalsAndUsageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // the start of the one line on standard error

        const QString W40(40, u'W');
        QTest::newRow("a row over the limit")
            << QStringList{u"--chat"_s, u"classic"_s, W40} << 1
            << u"A row of text line 1 is 478 characters long, over the limit of 400"_s;
        QTest::newRow("a row over the limit, as JSON")
            << QStringList{u"--json"_s, u"--limit"_s,   u"10"_s, u"--fg-text"_s,
                           u"ABCD"_s,   u"--bg-text"_s, u"."_s,  u"I"_s}
            << 1 << u"A row of text line 1 is 12 characters long, over the limit of 10"_s;
        QTest::newRow("an empty text is still refused")
            << QStringList{u"--style"_s, u"emoji"_s, u""_s} << 1 << u"Please enter something"_s;
        QTest::newRow("unknown style") << QStringList{u"--style"_s, u"pictures"_s, u"HI"_s} << 2
                                       << u"mosaigram-cli: --style: 'pictures' is not a style"_s;
        QTest::newRow("custom is given by its texts")
            << QStringList{u"--style"_s, u"custom"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --style: 'custom' is not a style"_s;
        QTest::newRow("unknown chat") << QStringList{u"--chat"_s, u"icq"_s, u"HI"_s} << 2
                                      << u"mosaigram-cli: --chat: 'icq' is not a chat"_s;
        QTest::newRow("chat names are exact")
            << QStringList{u"--chat"_s, u"Discord"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --chat: 'Discord' is not a chat"_s;
        QTest::newRow("limit below the range") << QStringList{u"--limit"_s, u"9"_s, u"HI"_s} << 2
                                               << u"mosaigram-cli: --limit: 9 is not a limit"_s;
        QTest::newRow("limit above the range")
            << QStringList{u"--limit"_s, u"100001"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --limit: 100001 is not a limit"_s;
        QTest::newRow("limit not a number") << QStringList{u"--limit"_s, u"+50"_s, u"HI"_s} << 2
                                            << u"mosaigram-cli: --limit: +50 is not a limit"_s;
        QTest::newRow("chat and limit")
            << QStringList{u"--chat"_s, u"slack"_s, u"--limit"_s, u"50"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --chat and --limit"_s;
        QTest::newRow("part without a chat") << QStringList{u"--part"_s, u"1"_s, u"HI"_s} << 2
                                             << u"mosaigram-cli: --part goes with"_s;
        QTest::newRow("part beyond the last")
            << QStringList{u"--chat"_s, u"classic"_s, u"--part"_s, u"2"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --part: 2 is beyond the last part, 1"_s;
        QTest::newRow("part zero")
            << QStringList{u"--chat"_s, u"classic"_s, u"--part"_s, u"0"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --part: 0 is not a part number"_s;
        QTest::newRow("part with JSON")
            << QStringList{u"--chat"_s, u"classic"_s, u"--part"_s, u"1"_s, u"--json"_s, u"HI"_s}
            << 2 << u"mosaigram-cli: --part prints one part"_s;
        QTest::newRow("fg-text alone") << QStringList{u"--fg-text"_s, u"A"_s, u"HI"_s} << 2
                                       << u"mosaigram-cli: --fg-text and --bg-text go together"_s;
        QTest::newRow("bg-text alone") << QStringList{u"--bg-text"_s, u"A"_s, u"HI"_s} << 2
                                       << u"mosaigram-cli: --fg-text and --bg-text go together"_s;
        QTest::newRow("custom texts with a style")
            << QStringList{u"--fg-text"_s, u"A"_s,     u"--bg-text"_s, u"B"_s,
                           u"--style"_s,   u"emoji"_s, u"HI"_s}
            << 2 << u"mosaigram-cli: --style cannot be combined"_s;
        QTest::newRow("empty custom text")
            << QStringList{u"--fg-text"_s, u""_s, u"--bg-text"_s, u"B"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --fg-text: The text is empty."_s;
        QTest::newRow("custom text too long")
            << QStringList{u"--fg-text"_s, u"A"_s, u"--bg-text"_s, QString(33, u'b'), u"HI"_s} << 2
            << u"mosaigram-cli: --bg-text: The text is longer than 32 characters."_s;
        QTest::newRow("custom text with a line break")
            << QStringList{u"--fg-text"_s, u"A\nB"_s, u"--bg-text"_s, u"B"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --fg-text: The text holds a line break"_s;
        QTest::newRow("custom text of white space")
            << QStringList{u"--fg-text"_s, u"A"_s, u"--bg-text"_s, u" \u3000"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --bg-text: The text is only white space."_s;
        QTest::newRow("custom text of a zero-width space")
            << QStringList{u"--fg-text"_s, u"\u200B"_s, u"--bg-text"_s, u"B"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --fg-text: The text shows nothing"_s;
        QTest::newRow("custom text of a soft hyphen")
            << QStringList{u"--fg-text"_s, u"A"_s, u"--bg-text"_s, u"\u00AD"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --bg-text: The text shows nothing"_s;
        QTest::newRow("custom text with a right-to-left override")
            << QStringList{u"--fg-text"_s, u"\u202Ea"_s, u"--bg-text"_s, u"B"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --fg-text: The text holds a right-to-left or left-to-right mark"_s;
        QTest::newRow("custom text in Hebrew")
            << QStringList{u"--fg-text"_s, u"A"_s, u"--bg-text"_s, u"\u05E9"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --bg-text: The text holds a right-to-left letter"_s;
        QTest::newRow("grid with a style")
            << QStringList{u"--grid"_s, u"--style"_s, u"emoji"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --grid prints 0 and 1 cells"_s;
        QTest::newRow("png with a chat")
            << QStringList{u"--png"_s, u"-"_s, u"--chat"_s, u"slack"_s, u"HI"_s} << 2
            << u"mosaigram-cli: --png draws the emoticons' pictures"_s;
    }

    void refusalsAndUsageErrors()
    {
        QFETCH(QStringList, arguments);
        const CliRun run = runCli(arguments);
        QTEST(run.exitCode, "exitCode");
        QCOMPARE(run.out, QByteArray());
        const QString error = QString::fromUtf8(run.err);
        QFETCH(QString, message);
        QVERIFY2(error.startsWith(message), qPrintable(error));
        QVERIFY2(error.endsWith(u'\n') && error.count(u'\n') == 1, qPrintable(error));
    }

private:
    TestConfigDir m_config;
};

QTEST_MAIN(CliShareTest)
#include "tst_cli_share.moc"
