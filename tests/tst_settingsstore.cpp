/*
 * Checks the settings store's free functions against a fresh configuration directory for each
 * test. GetSetting returns the stored text or the given default. SaveSetting writes the file at
 * once and reports failure by returning false. settingsWriteProblem says why the file cannot be
 * written, and gives empty text when it can. Application, section and key names match without
 * regard to case, both when reading and when saving. A value written by hand or by another process
 * is seen on the next read.
 */
#include "settingskeys.h"
#include "settingsstore.h"
#include "testconfig.h"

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
    void namesWhyTheFileCannotBeWritten_data();
    void namesWhyTheFileCannotBeWritten();
    void askingWhyLeavesTheFileAsItWas();

private:
    QString fileText() const
    {
        QFile file(settingsFilePath(App));
        // Gives empty text when the file cannot be opened, such as before anything has been saved.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void writeFile(const QString &folder, const QString &name, const QByteArray &contents) const
    {
        QVERIFY(QDir(m_config.path()).mkpath(folder));
        // Lets a test hand-write the settings file under any folder and file name, replacing any
        // earlier contents.
        QFile file(m_config.filePath(folder + u'/' + name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    TestConfigDir m_config;
};

void SettingsStoreTest::missingValueReadsAsDefault()
{
    // Nothing is stored yet, so the default passed in comes back.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"6"_s);
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefBGEmoti, u"3"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"6"_s);
    // A key read from another section does not find the value stored under Options.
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

    // The value is always saved under the written spelling; each row then reads it back under a
    // different spelling of application, section or key.
    QVERIFY(SaveSetting(App, Section, SettingsKeys::PrevBgColourWritten, u"255"_s));
    QCOMPARE(GetSetting(application, section, key, SettingsKeys::DefaultPrevBGColour), u"255"_s);
}

void SettingsStoreTest::savingInAnotherCaseReplacesTheValue()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::PrevBgColourWritten, u"255"_s));
    // Saving under upper-case names must update the existing entry. The checks below allow a
    // single key, a single section and a single folder in the configuration directory.
    QVERIFY(SaveSetting(u"MOSAIGRAMGEN"_s, u"OPTIONS"_s, u"PREV_BGCOLOUR"_s, u"65280"_s));

    QCOMPARE(GetSetting(App, Section, SettingsKeys::PrevBGColourRead, {}), u"65280"_s);
    QCOMPARE(fileText().count(u"prev_bgcolour"_s, Qt::CaseInsensitive), 1);
    QCOMPARE(fileText().count(u"[options]"_s, Qt::CaseInsensitive), 1);
    QCOMPARE(QDir(m_config.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void SettingsStoreTest::findsHandTypedNamesInAnotherCase()
{
    // A folder, file and section named by hand in another case are still found. Saving afterwards
    // rewrites that key rather than adding a second one.
    writeFile(u"mosaigramgen"_s, u"MOSAIGRAMGEN.INI"_s, "[OPTIONS]\nshowleft_space=1\n");

    QCOMPARE(GetSetting(App, Section, SettingsKeys::ShowLeftSpace, u"0"_s), u"1"_s);
    QVERIFY(SaveSetting(App, Section, SettingsKeys::ShowLeftSpace, u"0"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::ShowLeftSpace, u"1"_s), u"0"_s);
    QCOMPARE(fileText().count(u"showleft_space"_s, Qt::CaseInsensitive), 1);
}

void SettingsStoreTest::savesToTheFileAtOnce()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    // The settings file lives at <config>/MosaigramGen/MosaigramGen.ini.
    QCOMPARE(settingsFilePath(App), m_config.filePath(u"MosaigramGen/MosaigramGen.ini"_s));
    QVERIFY(fileText().contains(u"Def_FGEmoti=20"_s));
}

void SettingsStoreTest::readsChangesMadeByOthers()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"20"_s);

    writeFile(u"MosaigramGen"_s, u"MosaigramGen.ini"_s, "[Options]\nDef_FGEmoti=7\n");
    // The outside edit is seen on the very next read; the value saved earlier does not hide it.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"7"_s);
}

void SettingsStoreTest::valuesWithCommasReadBackAsText()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"1, 2"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"1, 2"_s);

    writeFile(u"MosaigramGen"_s, u"MosaigramGen.ini"_s, "[Options]\nDef_BGEmoti=3,4\n");
    // Text with commas comes back unchanged, whether saved through the store or written by hand.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefBGEmoti, {}), u"3,4"_s);
}

void SettingsStoreTest::reportsAFailedSave()
{
    // A regular file where the application's folder belongs: permissions cannot be used to
    // make the save fail, since the tests may run as root.
    QFile blocker(m_config.filePath(App));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // The folder cannot be made, so the save returns false.
    QVERIFY(!SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    // Nothing was stored, so reading gives the default.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"6"_s);
}

void SettingsStoreTest::namesWhyTheFileCannotBeWritten_data()
{
    QTest::addColumn<QString>("blocked"); // "", "folder" or "file"
    QTest::newRow("nothing stored yet") << QString();
    QTest::newRow("a file where the folder belongs") << u"folder"_s;
    QTest::newRow("a folder where the file belongs") << u"file"_s;
}

void SettingsStoreTest::namesWhyTheFileCannotBeWritten()
{
    QFETCH(QString, blocked);
    // "folder" puts a regular file where the application's folder belongs. "file" puts a directory
    // at the settings file's own path.
    if (blocked == u"folder"_s) {
        QFile blocker(m_config.filePath(App));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (blocked == u"file"_s) {
        QVERIFY(QDir().mkpath(settingsFilePath(App)));
    }

    const QString problem = settingsWriteProblem(App);
    // The problem text is empty exactly when nothing blocks the file, and the save succeeds in
    // just those cases.
    QCOMPARE(problem.isEmpty(), blocked.isEmpty());
    QCOMPARE(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s), blocked.isEmpty());
}

// Asking writes the stored options back unchanged.
void SettingsStoreTest::askingWhyLeavesTheFileAsItWas()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    const QString before = fileText();
    QVERIFY(settingsWriteProblem(App).isEmpty());
    // The file text must be identical after asking, and the saved value must still read back.
    QCOMPARE(fileText(), before);
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"20"_s);
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
