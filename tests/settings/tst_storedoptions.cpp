// The table behind StoredOptions: every stored value is read under the key users' files hold
// it under, every default keeps its own rule, and a value that breaks its rule reads as the
// default (the Options window names those of its section).
#include "settingskeys.h"
#include "settingsstore.h"
#include "storedoptions.h"
#include "testconfig.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

using Option = StoredOptions::Option;
using Section = StoredOptions::Section;

Q_DECLARE_METATYPE(StoredOptions::Option)

namespace
{

constexpr int OptionCount = static_cast<int>(Option::Count);

Option optionAt(int index)
{
    return static_cast<Option>(index);
}

} // namespace

class StoredOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_config.reset(); }

    void everyValueIsReadUnderItsKey_data();
    void everyValueIsReadUnderItsKey();
    void everyDefaultKeepsItsRule();
    void aValueThatBreaksItsRuleReadsAsTheDefault_data();
    void aValueThatBreaksItsRuleReadsAsTheDefault();

private:
    void writeIni(const QByteArray &contents) const
    {
        const QString app = SettingsKeys::Application;
        QVERIFY(QDir(m_config.path()).mkpath(app));
        QFile file(m_config.filePath(app + u'/' + app + u".ini"_s));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    TestConfigDir m_config;
};

void StoredOptionsTest::everyValueIsReadUnderItsKey_data()
{
    QTest::addColumn<Option>("option");
    QTest::addColumn<QByteArray>("line"); // as a user's file holds it

    const auto row = [](Option option, const char *line) {
        QTest::newRow(line) << option << QByteArray(line);
    };
    row(Option::PrevBGColour, "[Options]\nPrev_BgColour=255");
    row(Option::DefBGEmoti, "[Options]\nDef_BGEmoti=3");
    row(Option::DefFGEmoti, "[Options]\nDef_FGEmoti=20");
    row(Option::ShowLeftSpace, "[Options]\nShowLeft_Space=1");
    row(Option::ShowTopSpace, "[Options]\nShowTop_Space=1");
    row(Option::SpaceBetweenLine, "[Options]\nSpaceBetween_Line=0");
    row(Option::ExtendedChars, "[Options]\nExtended_Chars=1");
    row(Option::ShareStyle, "[Share]\nStyle=emoji");
    row(Option::ShareChat, "[Share]\nChat=slack");
    row(Option::ShareCustomLimit, "[Share]\nCustomLimit=500");
    row(Option::ShareCustomForeground, "[Share]\nCustomForeground=:partyparrot:");
    row(Option::ShareCustomBackground, "[Share]\nCustomBackground=:blank:");
    row(Option::SharePictureScale, "[Share]\nPictureScale=4");
    row(Option::SharePictureTransparent, "[Share]\nPictureTransparent=1");
}

// A key renamed in the table would lose every user's stored value.
void StoredOptionsTest::everyValueIsReadUnderItsKey()
{
    QFETCH(Option, option);
    QFETCH(QByteArray, line);
    writeIni(line + '\n');

    const StoredOptions stored = StoredOptions::load();
    const QString value = QString::fromUtf8(line.mid(line.indexOf('=') + 1));
    QCOMPARE(stored.rawText(option), value);
    QVERIFY(stored.isUsable(option));
    QCOMPARE(stored.usableText(option), value);
    for (int other = 0; other < OptionCount; ++other) {
        if (optionAt(other) != option)
            QCOMPARE(stored.rawText(optionAt(other)),
                     StoredOptions::field(optionAt(other)).defaultText);
    }
}

void StoredOptionsTest::everyDefaultKeepsItsRule()
{
    const StoredOptions stored = StoredOptions::load();
    for (int index = 0; index < OptionCount; ++index) {
        const StoredOptions::Field &field = StoredOptions::field(optionAt(index));
        QCOMPARE(field.option, optionAt(index));
        QVERIFY2(stored.isUsable(field.option), qPrintable(field.key));
    }
    QCOMPARE(stored.unusableIn(Section::Options), QList<Option>());
    QCOMPARE(stored.unusableIn(Section::Share), QList<Option>());
}

void StoredOptionsTest::aValueThatBreaksItsRuleReadsAsTheDefault_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QList<Option>>("unusable"); // in the table's order

    QTest::newRow("switches round half to even into 0 to 2")
        << QByteArray("[Options]\nShowLeft_Space=2.5\nShowTop_Space=-0.5\n"
                      "SpaceBetween_Line=3\nExtended_Chars=on\n")
        << QList<Option>{Option::SpaceBetweenLine};
    QTest::newRow("emoticons are whole positions 1 to 20")
        << QByteArray("[Options]\nDef_BGEmoti=2.5\nDef_FGEmoti= 20\n")
        << QList<Option>{Option::DefBGEmoti};
    QTest::newRow("a colour is any 32-bit number")
        << QByteArray("[Options]\nPrev_BgColour=-5\n") << QList<Option>();
    QTest::newRow("a colour beyond 32 bits")
        << QByteArray("[Options]\nPrev_BgColour=1e10\n") << QList<Option>{Option::PrevBGColour};
    QTest::newRow("share choices")
        << QByteArray("[Share]\nStyle=pictures\nChat=Discord\nCustomLimit=9\n"
                      "CustomForeground=a\\nb\nPictureScale= 8 \n")
        << QList<Option>{Option::ShareStyle, Option::ShareChat, Option::ShareCustomLimit,
                         Option::ShareCustomForeground};
    QTest::newRow("a scale beyond 8")
        << QByteArray("[Share]\nPictureScale=9\n") << QList<Option>{Option::SharePictureScale};
}

void StoredOptionsTest::aValueThatBreaksItsRuleReadsAsTheDefault()
{
    QFETCH(QByteArray, contents);
    QFETCH(QList<Option>, unusable);
    writeIni(contents);

    const StoredOptions stored = StoredOptions::load();
    QCOMPARE(stored.unusableIn(Section::Options) + stored.unusableIn(Section::Share), unusable);
    for (const Option option : unusable) {
        QVERIFY(!stored.isUsable(option));
        QCOMPARE(stored.usableText(option), StoredOptions::field(option).defaultText);
    }
}

QTEST_GUILESS_MAIN(StoredOptionsTest)
#include "tst_storedoptions.moc"
