#include "inifile.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "testconfig.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{

const QString App = SettingsKeys::Application;
const QString Section = SettingsKeys::Section;

} // namespace

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_config.reset(); }

    void missingValueReadsAsDefault();
    void savedValueReadsBackInAnyCase_data();
    void savedValueReadsBackInAnyCase();
    void savingInAnotherCaseReplacesTheValue();
    void findsHandTypedNamesInAnotherCase();
    void savesToTheFileAtOnce();
    void readsChangesMadeByOthers();
    void valuesWithCommasReadBackAsText();
    void reportsAFailedSave();
    void readsEveryValueAsText_data();
    void readsEveryValueAsText();
    void savedTextReadsBackExactly_data();
    void savedTextReadsBackExactly();
    void savingKeepsWhatElseTheFileHolds();

private:
    QString fileText() const
    {
        QFile file(settingsFilePath(App));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void writeFile(const QString &folder, const QString &name, const QByteArray &contents) const
    {
        QVERIFY(QDir(m_config.path()).mkpath(folder));
        QFile file(m_config.filePath(folder + u'/' + name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    TestConfigDir m_config;
};

void SettingsStoreTest::missingValueReadsAsDefault()
{
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"6"_s);
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefBGEmoti, u"3"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"6"_s);
    QCOMPARE(GetSetting(App, u"Other"_s, SettingsKeys::DefBGEmoti, u"1"_s), u"1"_s);
}

void SettingsStoreTest::savedValueReadsBackInAnyCase_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");

    QTest::newRow("as saved") << App << Section << SettingsKeys::PrevBgColourWritten;
    QTest::newRow("read spelling") << App << Section << SettingsKeys::PrevBGColourRead;
    QTest::newRow("upper case") << App << Section << "PREV_BGCOLOUR";
    QTest::newRow("section and application in lower case") << "mosaigramgen"
                                                           << "options"
                                                           << "prev_bgcolour";
}

void SettingsStoreTest::savedValueReadsBackInAnyCase()
{
    QFETCH(QString, application);
    QFETCH(QString, section);
    QFETCH(QString, key);

    QVERIFY(SaveSetting(App, Section, SettingsKeys::PrevBgColourWritten, u"255"_s));
    QCOMPARE(GetSetting(application, section, key, SettingsKeys::DefaultPrevBGColour), u"255"_s);
}

void SettingsStoreTest::savingInAnotherCaseReplacesTheValue()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::PrevBgColourWritten, u"255"_s));
    QVERIFY(SaveSetting(u"MOSAIGRAMGEN"_s, u"OPTIONS"_s, u"PREV_BGCOLOUR"_s, u"65280"_s));

    QCOMPARE(GetSetting(App, Section, SettingsKeys::PrevBGColourRead, {}), u"65280"_s);
    QCOMPARE(fileText().count(u"prev_bgcolour"_s, Qt::CaseInsensitive), 1);
    QCOMPARE(fileText().count(u"[options]"_s, Qt::CaseInsensitive), 1);
    QCOMPARE(QDir(m_config.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void SettingsStoreTest::findsHandTypedNamesInAnotherCase()
{
    writeFile(u"mosaigramgen"_s, u"MOSAIGRAMGEN.INI"_s, "[OPTIONS]\nshowleft_space=1\n");

    QCOMPARE(GetSetting(App, Section, SettingsKeys::ShowLeftSpace, u"0"_s), u"1"_s);
    QVERIFY(SaveSetting(App, Section, SettingsKeys::ShowLeftSpace, u"0"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::ShowLeftSpace, u"1"_s), u"0"_s);
    QCOMPARE(fileText().count(u"showleft_space"_s, Qt::CaseInsensitive), 1);
}

void SettingsStoreTest::savesToTheFileAtOnce()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    QCOMPARE(settingsFilePath(App), m_config.filePath(u"MosaigramGen/MosaigramGen.ini"_s));
    QVERIFY(fileText().contains(u"Def_FGEmoti=20"_s));
}

void SettingsStoreTest::readsChangesMadeByOthers()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"20"_s);

    writeFile(u"MosaigramGen"_s, u"MosaigramGen.ini"_s, "[Options]\nDef_FGEmoti=7\n");
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"7"_s);
}

void SettingsStoreTest::valuesWithCommasReadBackAsText()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"1, 2"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"1, 2"_s);

    writeFile(u"MosaigramGen"_s, u"MosaigramGen.ini"_s, "[Options]\nDef_BGEmoti=3,4\n");
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefBGEmoti, {}), u"3,4"_s);
}

void SettingsStoreTest::reportsAFailedSave()
{
    // A regular file where the application's folder belongs: permissions cannot be used to
    // make the save fail, since the tests may run as root.
    QFile blocker(m_config.filePath(App));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QVERIFY(!SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"6"_s);
}

void SettingsStoreTest::readsEveryValueAsText_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("value");

    // Typed data in the settings library's own notation stays text: decoding the first one
    // would make the reader allocate tens of gigabytes.
    QTest::newRow("encoded data") << QByteArray(R"(Def_FGEmoti=@Variant(\0\0\0\@1x21\0=\0\0\x5))")
                                  << uR"(@Variant(\0\0\0\@1x21\0=\0\0\x5))"_s;
    QTest::newRow("invalid") << QByteArray("Def_FGEmoti=@Invalid()") << u"@Invalid()"_s;
    QTest::newRow("rectangle") << QByteArray("Def_FGEmoti=@Rect(1 2 3 4)") << u"@Rect(1 2 3 4)"_s;
    QTest::newRow("blanks around") << QByteArray("  Def_FGEmoti  =  7  ") << u"7"_s;
    QTest::newRow("commas as typed") << QByteArray("Def_FGEmoti=1, 2 ,3") << u"1, 2 ,3"_s;
    QTest::newRow("comment after the value") << QByteArray("Def_FGEmoti=0 ; off") << u"0"_s;
    QTest::newRow("quotes keep blanks") << QByteArray(R"(Def_FGEmoti=" 1 ; x")") << u" 1 ; x"_s;
    QTest::newRow("escapes in quotes")
        << QByteArray(R"(Def_FGEmoti="a\"b\\c\nd" ; note)") << u"a\"b\\c\nd"_s;
    QTest::newRow("empty") << QByteArray("Def_FGEmoti=") << QString();
    QTest::newRow("UTF-8") << QByteArray("Def_FGEmoti=\xc3\xa9") << u"\u00e9"_s;
}

void SettingsStoreTest::readsEveryValueAsText()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, value);

    writeFile(App, App + u".ini"_s,
              "\xef\xbb\xbf; written by hand\r\n[Options]\r\n" + line + "\r\n");
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"default"_s), value);
}

void SettingsStoreTest::savedTextReadsBackExactly_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("number") << u"16777215"_s;
    QTest::newRow("blanks around") << u"  1 "_s;
    QTest::newRow("semicolon and hash") << u"1;2#3"_s;
    QTest::newRow("quotes and backslashes") << u"\"a\\b\""_s;
    QTest::newRow("line breaks") << u"a\r\nb\nc\r"_s;
    QTest::newRow("looks like a section") << u"[Options]"_s;
    QTest::newRow("looks like encoded data") << u"@Variant(x)"_s;
    QTest::newRow("empty") << QString();
}

void SettingsStoreTest::savedTextReadsBackExactly()
{
    QFETCH(QString, value);

    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, value));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"default"_s), value);

    // What the file holds reads back the same in a later run, which reads the file afresh.
    QFile file(settingsFilePath(App));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSettings::SettingsMap map;
    QVERIFY(readTextIni(file, map));
    QCOMPARE(map.value(Section + u'/' + SettingsKeys::DefFGEmoti).toString(), value);
}

void SettingsStoreTest::savingKeepsWhatElseTheFileHolds()
{
    QBuffer before;
    before.setData("top=1\n[Other]\nkey = \"two words\"\n[Options]\nDef_BGEmoti=3\n"
                   "Def_FGEmoti=4 ; note\n[General]\nsecond=2\n");
    QVERIFY(before.open(QIODevice::ReadOnly));
    QSettings::SettingsMap map;
    QVERIFY(readTextIni(before, map));
    const QSettings::SettingsMap expected = {{u"top"_s, u"1"_s},
                                             {u"Other/key"_s, u"two words"_s},
                                             {u"Options/Def_BGEmoti"_s, u"3"_s},
                                             {u"Options/Def_FGEmoti"_s, u"4"_s},
                                             {u"General/second"_s, u"2"_s}};
    QCOMPARE(map, expected);

    QBuffer after;
    QVERIFY(after.open(QIODevice::ReadWrite));
    QVERIFY(writeTextIni(after, map));
    after.seek(0);
    QSettings::SettingsMap again;
    QVERIFY(readTextIni(after, again));
    QCOMPARE(again, expected);
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
