/*
 * Runs the settings store's free functions (GetSetting, SaveSetting, saveSettings,
 * settingsFilePath) and the StoredOptions type through QtTest, checking each read and save against
 * real INI files under a test folder. Each test first puts a file in place with writeFile or
 * writeIni and then calls the store. It then checks the store's answer, the file's bytes through
 * fileText or QFile, and often what QSettings reads from the same file. The private helpers
 * resolve every path through m_config, and init resets m_config before each test function and data
 * row. The POSIX helpers in the anonymous namespace make FIFOs, folders and device nodes for the
 * tests on non-regular files and links.
 */
#include "entrykind.h"
#include "filesizelimit.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "storedoptions.h"
#include "testconfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QtTest>

#include <thread>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace Qt::StringLiterals;

namespace
{

// Copies of the store's own application and section names, used by most calls below; some data
// rows spell them in another case to test lookups that ignore case.
const QString App = SettingsKeys::Application;
const QString Section = SettingsKeys::Section;

// Kinds of entry the tests put where a settings file or a link target is expected; Missing means
// nothing is made at all.
enum class Special { Fifo, Folder, Device, Missing };

// Something other than a regular file, made only inside the test's own folder; false when
// it cannot be made (a device node needs the rights to make one).
bool makeSpecial(Special kind, const QString &path)
{
    // The POSIX calls take the path in the local 8-bit encoding that QFile::encodeName gives.
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Special::Fifo:
        // Mode 0600; mkfifo fails if the path already exists, which makeSpecial reports as false.
        return ::mkfifo(name.constData(), 0600) == 0;
    case Special::Folder:
        // mkpath also makes missing parents and succeeds when the folder already exists.
        return QDir().mkpath(path);
    case Special::Device:
        // The same device numbers as the null device, but a node of the test's own.
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Special::Missing:
        // Nothing to make: the path is left absent, and that counts as success.
        return true;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// The letter that entryKind is expected to report for each kind; tests compare the two to confirm
// that the entry was made as wanted and that a failed save left it unchanged.
char specialKind(Special kind)
{
    switch (kind) {
    case Special::Fifo:
        return 'p';
    case Special::Folder:
        return 'd';
    case Special::Device:
        return 'c';
    case Special::Missing:
        return '?';
    }
    // Reached only for a value outside the enumerators; no test row uses one.
    return 'o';
}

} // namespace

// Registers Special with the meta-type system so that it can be a QTest data column and be read
// back by QFETCH.
Q_DECLARE_METATYPE(Special)

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and before each data row of a data-driven one,
    // so m_config.reset() runs ahead of every case.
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
    void linesTheStoreCannotReadDoNotStopASave_data();
    void linesTheStoreCannotReadDoNotStopASave();
    void aSaveKeepsEverythingElseInTheFile();
    void aSaveAddsToTheSectionItBelongsTo();
    void aSaveAfterAnUnfinishedLastLine_data();
    void aSaveAfterAnUnfinishedLastLine();
    void aSaveReplacesAnEmptyValueAtTheEnd_data();
    void aSaveReplacesAnEmptyValueAtTheEnd();
    void oneSaveReplacesAnUnfinishedLastLineAndAddsOthers_data();
    void oneSaveReplacesAnUnfinishedLastLineAndAddsOthers();
    void aSaveCutShortLeavesTheFileWhole();
    void aSaveWaitsForAnotherToFinish();
    void valuesReadBackExactlyAsQSettingsReadsThem_data();
    void valuesReadBackExactlyAsQSettingsReadsThem();
    void readsEveryValueAsQSettingsDoes_data();
    void readsEveryValueAsQSettingsDoes();
    void somethingOtherThanAFileReadsAsNothing_data();
    void somethingOtherThanAFileReadsAsNothing();
    void aLinkToAFileIsWrittenThrough();
    void aLinkToAnythingElseIsAFailedWrite_data();
    void aLinkToAnythingElseIsAFailedWrite();
    void anExactSpellingWinsOtherwiseTheFirstInTheFile_data();
    void anExactSpellingWinsOtherwiseTheFirstInTheFile();
    void aNewKeyJoinsTheExactSpellingOfItsSection_data();
    void aNewKeyJoinsTheExactSpellingOfItsSection();
    void typedOptionsReadTheStoredTexts_data();
    void typedOptionsReadTheStoredTexts();
    void typedOptionsReadTheFileOnceAndSaveInOneWrite();

private:
    // Reads the file at the path the store reports, as UTF-8; gives an empty string when the file
    // cannot be opened, so content checks fail instead of erroring.
    QString fileText() const
    {
        QFile file(settingsFilePath(App));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Builds the <App>/<App>.ini path by hand inside the test folder; savesToTheFileAtOnce checks
    // it against settingsFilePath, and tests use it to reach the file without going through the
    // store.
    QString iniPath() const { return m_config.filePath(App + u'/' + App + u".ini"_s); }
    // Writes raw bytes into the INI file, so tests can place malformed or unusual content that the
    // store's own saving would never write.
    void writeIni(const QByteArray &contents) const { writeFile(App, App + u".ini"_s, contents); }

    // Makes the folder first with mkpath under the test folder, then truncates any existing file,
    // so each call replaces the whole contents.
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
    // After init no file exists yet, so the default comes back.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"6"_s);
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefBGEmoti, u"3"_s));
    // Saving another key creates the file but must not create this one.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"6"_s);
    // The same key in another section is not found either.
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
    // The last row lowers the case of application, section and key all at once.
    QTest::newRow("section and application in lower case") << "mosaigramgen"
                                                           << "options"
                                                           << "prev_bgcolour";
}

void SettingsStoreTest::savedValueReadsBackInAnyCase()
{
    QFETCH(QString, application);
    QFETCH(QString, section);
    QFETCH(QString, key);

    // Always saved with the written spelling; only the spelling used for the lookup comes from the
    // row.
    QVERIFY(SaveSetting(App, Section, SettingsKeys::PrevBgColourWritten, u"255"_s));
    QCOMPARE(GetSetting(application, section, key, SettingsKeys::DefaultPrevBGColour), u"255"_s);
}

void SettingsStoreTest::savingInAnotherCaseReplacesTheValue()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::PrevBgColourWritten, u"255"_s));
    // Every name in upper case: the store must find the existing entry rather than add a second
    // folder, file, section or key.
    QVERIFY(SaveSetting(u"MOSAIGRAMGEN"_s, u"OPTIONS"_s, u"PREV_BGCOLOUR"_s, u"65280"_s));

    QCOMPARE(GetSetting(App, Section, SettingsKeys::PrevBGColourRead, {}), u"65280"_s);
    // Exactly one key line and one section header remain, so the old spelling was replaced in
    // place.
    QCOMPARE(fileText().count(u"prev_bgcolour"_s, Qt::CaseInsensitive), 1);
    QCOMPARE(fileText().count(u"[options]"_s, Qt::CaseInsensitive), 1);
    // Only one folder in the test folder: no second, upper-case application folder was made.
    QCOMPARE(QDir(m_config.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void SettingsStoreTest::findsHandTypedNamesInAnotherCase()
{
    // A file made by hand, with folder, file, section and key all in a case other than the store's
    // own.
    writeFile(u"mosaigramgen"_s, u"MOSAIGRAMGEN.INI"_s, "[OPTIONS]\nshowleft_space=1\n");

    QCOMPARE(GetSetting(App, Section, SettingsKeys::ShowLeftSpace, u"0"_s), u"1"_s);
    QVERIFY(SaveSetting(App, Section, SettingsKeys::ShowLeftSpace, u"0"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::ShowLeftSpace, u"1"_s), u"0"_s);
    // The save rewrote that line instead of adding a second one in the store's own spelling.
    QCOMPARE(fileText().count(u"showleft_space"_s, Qt::CaseInsensitive), 1);
}

void SettingsStoreTest::savesToTheFileAtOnce()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    // The file lives at <App>/<App>.ini under the test folder, and the save alone has written it
    // by the time fileText reads it.
    QCOMPARE(settingsFilePath(App), m_config.filePath(u"MosaigramGen/MosaigramGen.ini"_s));
    QVERIFY(fileText().contains(u"Def_FGEmoti=20"_s));
}

void SettingsStoreTest::readsChangesMadeByOthers()
{
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    // This read comes before the outside change, so any value kept from it would show up as 20
    // below.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"20"_s);

    // Another writer replaces the file behind the store; the next read must see 7.
    writeFile(u"MosaigramGen"_s, u"MosaigramGen.ini"_s, "[Options]\nDef_FGEmoti=7\n");
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"7"_s);
}

void SettingsStoreTest::valuesWithCommasReadBackAsText()
{
    // QSettings splits unquoted comma values into a list; the store must return the saved text
    // exactly, blank included.
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"1, 2"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"1, 2"_s);

    // A list written by hand without quotes also reads back as the plain text 3,4.
    writeFile(u"MosaigramGen"_s, u"MosaigramGen.ini"_s, "[Options]\nDef_BGEmoti=3,4\n");
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefBGEmoti, {}), u"3,4"_s);
}

void SettingsStoreTest::reportsAFailedSave()
{
    // A regular file where the application's folder belongs: permissions cannot be used to
    // make the save fail, since the tests may run as root.
    QFile blocker(m_config.filePath(App));
    // Opening for writing creates an empty file at the path where the store would make its folder;
    // closing leaves it there.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // The save cannot create <App>/<App>.ini under a file, so it reports false.
    QVERIFY(!SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    // The failed save left nothing to read, so the default comes back.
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
    // A QFile opened for writing creates the blocking file; it closes when the branch's block
    // ends.
    if (blocked == u"folder"_s) {
        QFile blocker(m_config.filePath(App));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (blocked == u"file"_s) {
        // mkpath on the full file path makes a folder where the INI file belongs.
        QVERIFY(QDir().mkpath(settingsFilePath(App)));
    }

    QString problem;
    // saveSettings takes a list of section, key and value triples and an optional problem text to
    // fill; the save succeeds only in the unblocked row.
    QCOMPARE(saveSettings(App, {{Section, SettingsKeys::DefFGEmoti, u"20"_s}}, &problem),
             blocked.isEmpty());
    // A problem is named exactly when the save fails, and the text is left empty on success.
    QCOMPARE(problem.isEmpty(), blocked.isEmpty());
}

void SettingsStoreTest::linesTheStoreCannotReadDoNotStopASave_data()
{
    QTest::addColumn<QByteArray>("contents");

    // Each row keeps a readable Def_BGEmoti=3 line next to something a plain INI reader would
    // reject.
    QTest::newRow("line without =") << QByteArray("[Options]\njunk\nDef_BGEmoti=3\n");
    // The explicit length keeps the NUL, where the C-string constructor would stop; 25 bytes count
    // 10 for the header line, 14 for the value line and 1 for the NUL.
    QTest::newRow("NUL byte") << QByteArray("[Options]\nDef_BGEmoti=3\n\0\n", 25);
    // The broken header comes after the value, so Options has already been read; A=1 follows it.
    QTest::newRow("unclosed section") << QByteArray("[Options]\nDef_BGEmoti=3\n[Other\nA=1\n");
}

// Whatever else the file holds, every readable value reads and a save succeeds.
void SettingsStoreTest::linesTheStoreCannotReadDoNotStopASave()
{
    QFETCH(QByteArray, contents);
    writeIni(contents);

    // The readable value is found despite the odd line.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefBGEmoti, u"1"_s), u"3"_s);
    // One new key and one replaced key, so both adding and replacing run over the odd content.
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefBGEmoti, u"4"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"20"_s);
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefBGEmoti, u"1"_s), u"4"_s);
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The line that could not be read is still there, as the user left it.
    const QByteArray odd = contents.sliced(contents.indexOf("Def_BGEmoti=3\n") + 14);
    // In the junk row nothing follows the value line, so odd is empty and would prove nothing;
    // that row checks for the junk line itself.
    QVERIFY(saved.contains(contents.contains("junk") ? QByteArray("junk\n") : odd));
}

void SettingsStoreTest::aSaveKeepsEverythingElseInTheFile()
{
    // CRLF endings, a leading comment, blanks around =, a trailing comment, an empty line and a
    // quoted value with a comma: all must survive the three saves unchanged.
    writeIni("; my settings\r\n"
             "[Options]\r\n"
             "ShowTop_Space = 1 ; margins please\r\n"
             "\r\n"
             "My_Note=\"keep, this\"\r\n"
             "[Elsewhere]\r\n"
             "Def_FGEmoti=9\r\n");

    // Replaces an existing value that sits between a padded = and a comment.
    QVERIFY(SaveSetting(App, Section, SettingsKeys::ShowTopSpace, u"0"_s));
    // A new key in Options, while the same key in Elsewhere must stay 9.
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    // A new section, plus a value holding ';', which a reader would take as the start of a
    // comment.
    QVERIFY(SaveSetting(App, u"New"_s, u"Key"_s, u"a;b"_s));

    // The blank before = is kept, and the comment follows the new value directly. The new key goes
    // right after My_Note, the last value of Options. The new section follows an empty line. Every
    // added line ends in CRLF like the rest, and a;b is quoted.
    QCOMPARE(fileText(), u"; my settings\r\n"
                         "[Options]\r\n"
                         "ShowTop_Space =0; margins please\r\n"
                         "\r\n"
                         "My_Note=\"keep, this\"\r\n"
                         "Def_FGEmoti=20\r\n"
                         "[Elsewhere]\r\n"
                         "Def_FGEmoti=9\r\n"
                         "\r\n"
                         "[New]\r\n"
                         "Key=\"a;b\"\r\n"_s);
    // The quotes are stripped on read, so the text comes back as saved.
    QCOMPARE(GetSetting(App, u"New"_s, u"Key"_s, {}), u"a;b"_s);
    QCOMPARE(GetSetting(App, u"Elsewhere"_s, SettingsKeys::DefFGEmoti, {}), u"9"_s);
}

void SettingsStoreTest::aSaveAddsToTheSectionItBelongsTo()
{
    // A header alone stores nothing, but a new value still goes under it.
    writeIni("[options]\n[Other]\nA=1");
    // Goes under the lower-case [options] header, the only spelling present, instead of a new
    // [Options] section.
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"7"_s));
    // The file ends in A=1 without a line break; the expected text shows a break added before B=2.
    QVERIFY(SaveSetting(App, u"Other"_s, u"B"_s, u"2"_s));
    QCOMPARE(fileText(), u"[options]\nDef_FGEmoti=7\n[Other]\nA=1\nB=2\n"_s);
}

void SettingsStoreTest::aSaveAfterAnUnfinishedLastLine_data()
{
    QTest::addColumn<QByteArray>("lastLine");

    // Each row ends the file where appended text could join Note's value: an open quote, a
    // trailing backslash, or a backslash followed by a lone CR or LF.
    QTest::newRow("quote left open") << QByteArray("Note=\"open");
    QTest::newRow("backslash at the end") << QByteArray("Note=a\\");
    QTest::newRow("line continued at the end") << QByteArray("Note=a\\\r");
    // Found by fuzzing: a byte that is not UTF-8 before it, and the value changed.
    QTest::newRow("line continued by LF at the end") << QByteArray("Note=a\\0\xf3\\\n");
}

// What a save adds at the end must not be read as part of the file's unfinished last line.
void SettingsStoreTest::aSaveAfterAnUnfinishedLastLine()
{
    QFETCH(QByteArray, lastLine);
    // No line break after lastLine, so the file ends inside the unfinished value.
    writeIni("[Options]\nDef_BGEmoti=3\n" + lastLine);
    // Whatever the store makes of the unfinished line now, it must read the same after the two
    // saves.
    const QString note = GetSetting(App, Section, u"Note"_s, {});

    // One save into the section that holds the unfinished line and one into a new section.
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    QVERIFY(SaveSetting(App, u"Other"_s, u"Key"_s, u"1"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"20"_s);
    QCOMPARE(GetSetting(App, u"Other"_s, u"Key"_s, {}), u"1"_s);
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefBGEmoti, {}), u"3"_s);
    QCOMPARE(GetSetting(App, Section, u"Note"_s, {}), note);
    // QSettings must also see the new values as keys of their own, not swallowed by Note.
    const QSettings settings(iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value(u"Options/Def_FGEmoti"_s).toString(), u"20"_s);
    QCOMPARE(settings.value(u"Other/Key"_s).toString(), u"1"_s);
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The original bytes stay as they were at the start of the file.
    QVERIFY(file.readAll().startsWith("[Options]\nDef_BGEmoti=3\n" + lastLine));
}

// The value is written in the place of the old one, even where the old one is empty and ends
// the file without a line break.
void SettingsStoreTest::aSaveReplacesAnEmptyValueAtTheEnd_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("empty") << QByteArray("[Options]\nDef_FGEmoti=");
    QTest::newRow("empty after other keys") << QByteArray("[Options]\nDef_BGEmoti=3\nDef_FGEmoti=");
    // A blank alone after = is also an empty value that gets replaced.
    QTest::newRow("a blank") << QByteArray("[Options]\nDef_FGEmoti= ");
}

void SettingsStoreTest::aSaveReplacesAnEmptyValueAtTheEnd()
{
    QFETCH(QByteArray, file);
    writeIni(file);

    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"20"_s);
    const QSettings settings(iniPath(), QSettings::IniFormat);
    // QSettings must read 20 from the file as well, not only the store.
    QCOMPARE(settings.value(u"Options/Def_FGEmoti"_s).toString(), u"20"_s);
}

void SettingsStoreTest::oneSaveReplacesAnUnfinishedLastLineAndAddsOthers_data()
{
    // Reuses the rows of aSaveAfterAnUnfinishedLastLine, so both tests cover the same unfinished
    // endings.
    aSaveAfterAnUnfinishedLastLine_data();
}

// The last line is replaced and new lines follow it in one write: nothing of the old line's
// unfinished end may be added after the new value.
void SettingsStoreTest::oneSaveReplacesAnUnfinishedLastLineAndAddsOthers()
{
    QFETCH(QByteArray, lastLine);
    writeIni("[Options]\nDef_BGEmoti=3\n" + lastLine);

    // One call replaces Note, the unfinished last line, adds a key to Options and adds a key in a
    // new section.
    QVERIFY(saveSettings(App, {{Section, u"Note"_s, u"new"_s},
                               {Section, SettingsKeys::DefFGEmoti, u"20"_s},
                               {u"Other"_s, u"Key"_s, u"1"_s}}));
    QCOMPARE(GetSetting(App, Section, u"Note"_s, {}), u"new"_s);
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"20"_s);
    QCOMPARE(GetSetting(App, u"Other"_s, u"Key"_s, {}), u"1"_s);
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefBGEmoti, {}), u"3"_s);
    const QSettings settings(iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value(u"Options/Note"_s).toString(), u"new"_s);
    QCOMPARE(settings.value(u"Options/Def_FGEmoti"_s).toString(), u"20"_s);
    QCOMPARE(settings.value(u"Other/Key"_s).toString(), u"1"_s);
    // None of the new values needs quotes, so any double quote left means the old Note line's open
    // quote survived; the file is printed on failure.
    QVERIFY2(!fileText().contains(u'"'), qPrintable(fileText()));
}

// As on a full disk: the write stops part way, the save fails, and the file is as it was.
void SettingsStoreTest::aSaveCutShortLeavesTheFileWhole()
{
    const QByteArray contents = "[Options]\nDef_BGEmoti=3\n";
    writeIni(contents);
    // The files in the application's folder before the save, to show that the failed save left no
    // extra file behind.
    const QStringList before = QDir(m_config.filePath(App)).entryList(QDir::Files);

    bool saved = true;
    QString problem;
    {
        // The limit exists only inside this block, so it is gone before the file is read back.
        const FileSizeLimit limit(200);
        // A value of 1000 characters makes the new contents much longer than the 200 given to the
        // limit.
        saved = saveSettings(App, {{Section, u"Note"_s, QString(1000, u'x')}}, &problem);
    }
    QVERIFY(!saved);
    QVERIFY(!problem.isEmpty());
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Byte for byte the original 24 bytes.
    QCOMPARE(file.readAll(), contents);
    // The same file names as before: nothing partly written was left next to the INI file.
    QCOMPARE(QDir(m_config.filePath(App)).entryList(QDir::Files), before);
}

// Several programs saving back to back each wait their turn, well beyond a second or two.
void SettingsStoreTest::aSaveWaitsForAnotherToFinish()
{
    // A first save makes the file exist before the lock is taken.
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefBGEmoti, u"3"_s));
    // Takes the lock file next to the settings file, named by appending .lock, as another program
    // saving would.
    QLockFile other(settingsFilePath(App) + u".lock"_s);
    // A timeout of 0 tries once without waiting; the lock must be free here.
    QVERIFY(other.tryLock(0));
    // Releases the lock after 3 seconds from another thread, while this thread is blocked in the
    // save.
    std::thread releaser([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        other.unlock();
    });
    QElapsedTimer waited;
    waited.start();
    const bool saved = SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s);
    const qint64 milliseconds = waited.elapsed();
    // Joined before any check: a failed QVERIFY returns from the function, and destroying a thread
    // that can still be joined calls std::terminate; the lambda also holds other by reference.
    releaser.join();
    QVERIFY(saved);
    // 2500 ms rather than 3000 leaves room for timer granularity; anything shorter means the save
    // did not wait. The elapsed time is printed on failure.
    QVERIFY2(milliseconds >= 2500, qPrintable(QString::number(milliseconds)));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"20"_s);
    // The first save's value survives the second.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefBGEmoti, {}), u"3"_s);
}

void SettingsStoreTest::valuesReadBackExactlyAsQSettingsReadsThem_data()
{
    QTest::addColumn<QString>("value");

    // Each row is a value QSettings could misread unless the store escapes or quotes it when
    // writing.
    QTest::newRow("number") << u"16777215"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks around") << u"  1 "_s;
    QTest::newRow("list signs") << u"a, b;c=d"_s;
    QTest::newRow("quotes and backslashes") << u"\"C:\\dir\\\""_s;
    // Split into two literals so that the escape \x01 stops before the following 1 instead of
    // taking it as another hex digit.
    QTest::newRow("control characters") << u"a\tb\nc\r\x01"
                                           u"1\x7f"_s;
    // The view's explicit length of 3 keeps the embedded NUL; splitting the literal stops \0 from
    // taking the 1 as an octal digit.
    QTest::newRow("NUL before a digit") << QStringView(u"x\0"
                                                       u"1",
                                                       3)
                                               .toString();
    // A leading @ marks a typed value to QSettings, as the doubled-at-sign row of the next test
    // shows, so it must be written so that it reads back as text.
    QTest::newRow("at sign") << u"@Invalid()"_s;
    QTest::newRow("non-ASCII") << u"Gr\u00fc\u00dfe \U0001F600"_s;
}

// Every value is written so that QSettings, and so every earlier version of the program,
// reads back exactly the text saved.
void SettingsStoreTest::valuesReadBackExactlyAsQSettingsReadsThem()
{
    QFETCH(QString, value);
    // Saved through the store, then read by both the store and QSettings.
    QVERIFY(SaveSetting(App, Section, u"Key"_s, value));
    QCOMPARE(GetSetting(App, Section, u"Key"_s, u"default"_s), value);
    const QSettings settings(iniPath(), QSettings::IniFormat);
    // Section + "/Key" is the group/key path QSettings uses.
    QCOMPARE(settings.value(Section + u"/Key"_s).toString(), value);
}

void SettingsStoreTest::readsEveryValueAsQSettingsDoes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected"); // as Qt 6.4's reader gives it

    // Each row gives the raw text after Key= and what QSettings yields, joined with commas when it
    // yields a list.
    QTest::newRow("plain") << QByteArray("6") << u"6"_s;
    QTest::newRow("blanks trimmed") << QByteArray("  20  ") << u"20"_s;
    QTest::newRow("quoted blanks kept") << QByteArray("\" 20 \"") << u" 20 "_s;
    QTest::newRow("list") << QByteArray("1 , 2,3") << u"1,2,3"_s;
    // \x41B is taken as one hex escape, U+041B, \101 as octal A, and the unknown \q is dropped.
    QTest::newRow("escapes") << QByteArray("a\\tb\\x41B\\101\\q") << u"a\tb\u041BA"_s;
    QTest::newRow("escaped blank kept") << QByteArray("a\\x20") << u"a "_s;
    QTest::newRow("comment after the value") << QByteArray("5 ; five") << u"5"_s;
    // The backslash joins the next line, so 2 belongs to the value and After stays on the line
    // after.
    QTest::newRow("continued line") << QByteArray("1\\\n2") << u"12"_s;
    QTest::newRow("quote over a line break") << QByteArray("\"1\n2\"") << u"1\n2"_s;
    QTest::newRow("doubled at sign") << QByteArray("@@x") << u"@x"_s;
    // QSettings returns a QRect, whose string form is empty.
    QTest::newRow("typed value") << QByteArray("@Rect(1 2 3 4)") << QString();
    QTest::newRow("byte array") << QByteArray("@ByteArray(12)") << u"12"_s;
    QTest::newRow("list with a typed item") << QByteArray("1,@Invalid()") << QString();
    // Split so that the 1 is not read into the \xff escape; the invalid byte reads as U+FFFD.
    QTest::newRow("not UTF-8") << QByteArray("\xff"
                                             "1")
                               << u"\uFFFD1"_s;
    // Typed values as a hand edit leaves them.
    QTest::newRow("string") << QByteArray("@String(20)") << u"20"_s;
    QTest::newRow("empty string") << QByteArray("@String()") << QString();
    QTest::newRow("string without its ')'") << QByteArray("@String(20") << u"@String(20"_s;
    // Each malformed edit expects either empty text, as for a typed value, or the line as written,
    // whichever QSettings gives; the store must agree in every row.
    QTest::newRow("rectangle with a ')' inside") << QByteArray("@Rect(1 2)3 4)") << QString();
    QTest::newRow("rectangle with two ')'")
        << QByteArray("@Rect(1 2 3 4))") << u"@Rect(1 2 3 4))"_s;
    QTest::newRow("rectangle of three") << QByteArray("@Rect(1 2 3)") << u"@Rect(1 2 3)"_s;
    QTest::newRow("size with two ')'") << QByteArray("@Size(1 2))") << u"@Size(1 2))"_s;
    QTest::newRow("size with a ')' between") << QByteArray("@Size(1)2)") << QString();
    QTest::newRow("point with a ')' inside") << QByteArray("@Point(1 2)x)") << u"@Point(1 2)x)"_s;
    QTest::newRow("point with a ')' between") << QByteArray("@Point(1)x)") << QString();
}

// Every value reads as Qt's own INI reader reads it, so a file edited by hand means to this
// program what it meant to earlier versions.
void SettingsStoreTest::readsEveryValueAsQSettingsDoes()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    // After=1 follows, so a value that runs past its line would show up as a wrong After.
    writeIni("[Options]\nKey=" + line + "\nAfter=1\n");

    const QSettings settings(iniPath(), QSettings::IniFormat);
    const QVariant fromQt = settings.value(u"Options/Key"_s);
    // QSettings turns a comma list into a QStringList; joining with ',' gives the text the store
    // should return, e.g. 1 , 2,3 becomes 1,2,3.
    const QString qtText = fromQt.typeId() == QMetaType::QStringList
                               ? fromQt.toStringList().join(u',')
                               : fromQt.toString();
    // First confirms that the expected text really is what QSettings reads, then that the store
    // agrees.
    QCOMPARE(qtText, expected);
    QCOMPARE(GetSetting(App, Section, u"Key"_s, u"default"_s), expected);
    QCOMPARE(GetSetting(App, Section, u"After"_s, {}), u"1"_s);
}

void SettingsStoreTest::somethingOtherThanAFileReadsAsNothing_data()
{
    QTest::addColumn<Special>("kind");
    QTest::addColumn<bool>("throughALink");

    // The link rows put the special entry outside the application folder and link the INI path to
    // it.
    QTest::newRow("FIFO") << Special::Fifo << false;
    QTest::newRow("folder") << Special::Folder << false;
    QTest::newRow("device node") << Special::Device << false;
    QTest::newRow("link to a FIFO") << Special::Fifo << true;
    QTest::newRow("link to a device node") << Special::Device << true;
}

// Nothing waits on a FIFO or a device; a save fails and leaves it as it was.
void SettingsStoreTest::somethingOtherThanAFileReadsAsNothing()
{
    QFETCH(Special, kind);
    QFETCH(bool, throughALink);
    QVERIFY(QDir(m_config.path()).mkpath(App));
    // Without a link, the special entry sits at the INI path itself; with one, it sits at
    // elsewhere in the test folder.
    const QString special = throughALink ? m_config.filePath(u"elsewhere"_s) : iniPath();
    // Only a device node may fail to be made, for lack of rights; any other failure is caught by
    // the kind check below.
    if (!makeSpecial(kind, special) && kind == Special::Device)
        QSKIP("cannot make a device node here");
    QCOMPARE(entryKind(special), specialKind(kind));
    if (throughALink)
        QVERIFY(QFile::link(special, iniPath()));

    // A read finds no file to use and returns the default rather than blocking on a FIFO or
    // device.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, u"6"_s), u"6"_s);
    // StoredOptions falls back to the same foreground default of 6.
    QCOMPARE(StoredOptions::load().defaultForeground(), 6);
    // A save fails rather than writing into the entry or replacing it.
    QVERIFY(!SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    QCOMPARE(entryKind(special), specialKind(kind));
    // The INI path is still the link, or still the special entry itself, so nothing replaced it.
    QCOMPARE(entryKind(iniPath()), throughALink ? 'l' : specialKind(kind));
}

// As dotfile managers link it, often to a file outside the settings folder.
void SettingsStoreTest::aLinkToAFileIsWrittenThrough()
{
    QVERIFY(QDir(m_config.path()).mkpath(App));
    // The real file lives outside the application folder.
    const QString target = m_config.filePath(u"dotfiles/mosaigram.ini"_s);
    writeFile(u"dotfiles"_s, u"mosaigram.ini"_s, "[Options]\nDef_BGEmoti=3\n");
    QVERIFY(QFile::link(target, iniPath()));

    // Read through the link.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefBGEmoti, u"1"_s), u"3"_s);
    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));

    // Still a link to the same target after the save, so the save wrote through it and did not
    // replace the link with a file.
    QCOMPARE(entryKind(iniPath()), 'l');
    QCOMPARE(QFileInfo(iniPath()).symLinkTarget(), target);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The new key is appended to the target's own contents.
    QCOMPARE(file.readAll(), QByteArray("[Options]\nDef_BGEmoti=3\nDef_FGEmoti=20\n"));
    // Only the one file in the target's folder: the save left nothing else there.
    QCOMPARE(QDir(m_config.filePath(u"dotfiles"_s)).entryList(QDir::Files), {u"mosaigram.ini"_s});
}

void SettingsStoreTest::aLinkToAnythingElseIsAFailedWrite_data()
{
    QTest::addColumn<Special>("kind");

    QTest::newRow("FIFO") << Special::Fifo;
    QTest::newRow("folder") << Special::Folder;
    QTest::newRow("device node") << Special::Device;
    QTest::newRow("nothing") << Special::Missing;
}

void SettingsStoreTest::aLinkToAnythingElseIsAFailedWrite()
{
    QFETCH(Special, kind);
    QVERIFY(QDir(m_config.path()).mkpath(App));
    // The target sits in the test folder's root, and the link at the INI path.
    const QString target = m_config.filePath(u"target"_s);
    if (!makeSpecial(kind, target) && kind == Special::Device)
        QSKIP("cannot make a device node here");
    QCOMPARE(entryKind(target), specialKind(kind));
    // For Missing, the link points at nothing.
    QVERIFY(QFile::link(target, iniPath()));

    // A link to nothing, a FIFO, a folder or a device fails the save.
    QVERIFY(!SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"20"_s));
    QCOMPARE(entryKind(iniPath()), 'l');
    QCOMPARE(entryKind(target), specialKind(kind));
    // Lists the test folder's root with System and Hidden, so FIFOs and device nodes appear. Only
    // those two kinds show target. A folder is not a file entry, and Missing must still be absent,
    // so the save made no file through the link.
    QCOMPARE(QDir(m_config.path())
                 .entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             kind == Special::Missing || kind == Special::Folder ? QStringList()
                                                                 : QStringList{u"target"_s});
}

void SettingsStoreTest::anExactSpellingWinsOtherwiseTheFirstInTheFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("keptSpelling");

    // Each row gives the file, the value a read must find, and the spelling that must carry the
    // saved 1, with its header when the section matters.
    QTest::newRow("first section in the file")
        << QByteArray("[options]\nShowLeft_Space=2\n[OPTIONS]\nShowLeft_Space=3\n") << "2"
        << "[options]\nShowLeft_Space";
    QTest::newRow("exact section")
        << QByteArray("[OPTIONS]\nShowLeft_Space=2\n[Options]\nShowLeft_Space=3\n") << "3"
        << "[Options]\nShowLeft_Space";
    QTest::newRow("first key in the file")
        << QByteArray("[Options]\nshowleft_space=2\nSHOWLEFT_SPACE=3\n") << "2"
        << "showleft_space";
    QTest::newRow("exact key")
        << QByteArray("[Options]\nSHOWLEFT_SPACE=2\nShowLeft_Space=3\nshowleft_space=4\n") << "3"
        << "ShowLeft_Space";
    QTest::newRow("a header without values does not count")
        << QByteArray("[Options]\n[OPTIONS]\nShowLeft_Space=2\n") << "2"
        << "[OPTIONS]\nShowLeft_Space";
    QTest::newRow("repeated key: the last value")
        << QByteArray("[Options]\nShowLeft_Space=2\nShowLeft_Space=3\n") << "3"
        << "ShowLeft_Space";
    // A key is looked up in every spelling of its section: the exact one first, then the others
    // in the file's order.
    QTest::newRow("the key in another spelling of its section")
        << QByteArray("[options]\nShowLeft_Space=2\n[Options]\nDef_FGEmoti=20\n") << "2"
        << "[options]\nShowLeft_Space";
    QTest::newRow("the exact spelling of the section first")
        << QByteArray("[OPTIONS]\nShowLeft_Space=2\n[options]\nA=1\n[Options]\n"
                      "ShowLeft_Space=3\n")
        << "3"
        << "[Options]\nShowLeft_Space";
    QTest::newRow("then the other spellings in the file's order")
        << QByteArray("[Options]\nA=1\n[OPTIONS]\nShowLeft_Space=2\n[options]\n"
                      "ShowLeft_Space=3\n")
        << "2"
        << "[OPTIONS]\nShowLeft_Space";
}

// One rule for reading and saving, for sections and keys alike.
void SettingsStoreTest::anExactSpellingWinsOtherwiseTheFirstInTheFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, expected);
    QFETCH(QString, keptSpelling);
    writeIni(contents);

    // Read through the free function and through StoredOptions, which must follow the same rule.
    QCOMPARE(GetSetting(App, Section, SettingsKeys::ShowLeftSpace, {}), expected);
    // showLeftSpace is a double, so the expected text is compared as a number.
    QCOMPARE(StoredOptions::load().showLeftSpace(), expected.toDouble());

    // A save replaces the value read and drops the other spellings in that section.
    QVERIFY(SaveSetting(App, Section, SettingsKeys::ShowLeftSpace, u"1"_s));
    QCOMPARE(GetSetting(App, Section, SettingsKeys::ShowLeftSpace, {}), u"1"_s);
    // The kept spelling, with its header where given, carries the new value.
    QVERIFY(fileText().contains(keptSpelling + u"=1\n"_s));
    // The header to search under: the first line of keptSpelling when it names one, e.g.
    // [OPTIONS], otherwise the exact [Options].
    const QString section =
        keptSpelling.contains(u'[') ? keptSpelling.section(u'\n', 0, 0) : u"[Options]"_s;
    // The text between that header's first occurrence and the next '[', matched case-sensitively
    // so other spellings split nothing; in the first-key row it is a line break, showleft_space=1
    // and a line break.
    const QString afterHeader = fileText().section(section, 1).section(u'[', 0, 0);
    // Exactly one line of the key, in any case, remains in that section.
    QCOMPARE(afterHeader.count(u"showleft_space"_s, Qt::CaseInsensitive), 1);
}

void SettingsStoreTest::aNewKeyJoinsTheExactSpellingOfItsSection_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("saved");

    // The exact [Options] gets the key even though [options] comes first.
    QTest::newRow("after the values of the exact spelling")
        << QByteArray("[options]\nA=1\n[Options]\nB=2\n[Other]\nC=3\n")
        << u"[options]\nA=1\n[Options]\nB=2\nDef_FGEmoti=7\n[Other]\nC=3\n"_s;
    QTest::newRow("under a header of the exact spelling that holds nothing")
        << QByteArray("[options]\nA=1\n[Options]\n[Other]\nC=3\n")
        << u"[options]\nA=1\n[Options]\nDef_FGEmoti=7\n[Other]\nC=3\n"_s;
    // With no exact spelling, the first in the file, [OPTIONS], takes the key after its values.
    QTest::newRow("otherwise the first spelling")
        << QByteArray("[OPTIONS]\nA=1\n[options]\nB=2\n")
        << u"[OPTIONS]\nA=1\nDef_FGEmoti=7\n[options]\nB=2\n"_s;
}

void SettingsStoreTest::aNewKeyJoinsTheExactSpellingOfItsSection()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, saved);
    writeIni(contents);

    QVERIFY(SaveSetting(App, Section, SettingsKeys::DefFGEmoti, u"7"_s));
    // Compared byte for byte, so the place of the new line is checked, not just its presence.
    QCOMPARE(fileText(), saved);
    QCOMPARE(GetSetting(App, Section, SettingsKeys::DefFGEmoti, {}), u"7"_s);
    // A value under the other spelling is still found.
    QCOMPARE(GetSetting(App, Section, u"A"_s, {}), u"1"_s);
}

void SettingsStoreTest::typedOptionsReadTheStoredTexts_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QList<double>>("expected"); // fg, bg, stored fg, left, top, line, colour

    // With no file, each option reads its default, and the stored foreground also reads 6.
    QTest::newRow("nothing stored") << QByteArray() << QList<double>{6, 1, 6, 0, 0, 1, 16777215};
    // Def_BGEmoti has a leading blank, trimmed on read to 2.
    QTest::newRow("stored") << QByteArray("[Options]\nDef_FGEmoti=20\nDef_BGEmoti= 2\n"
                                          "ShowLeft_Space=1\nShowTop_Space=5\n"
                                          "SpaceBetween_Line=0\nPrev_BgColour=255\n")
                            << QList<double>{20, 2, 20, 1, 5, 0, 255};
    // Per the row, fg 21 gives the default 6 while storedForeground gives 0. Bg x gives the
    // default 1, and 1e400 overflows to infinity. A colour of -1 gives the default, and the unset
    // top and line keep 0 and 1.
    QTest::newRow("out of range") << QByteArray("[Options]\nDef_FGEmoti=21\nDef_BGEmoti=x\n"
                                                "ShowLeft_Space=1e400\nPrev_BgColour=-1\n")
                                  << QList<double>{6, 1, 0, qInf(), 0, 1, 16777215};
    // 254.5 rounds to 254, the even neighbour, not 255.
    QTest::newRow("colour rounded half to even")
        << QByteArray("[Options]\nPrev_BgColour=254.5\n") << QList<double>{6, 1, 6, 0, 0, 1, 254};
}

void SettingsStoreTest::typedOptionsReadTheStoredTexts()
{
    QFETCH(QByteArray, contents);
    QFETCH(QList<double>, expected);
    // Empty rows write nothing, so no file exists at all, rather than an empty one.
    if (!contents.isEmpty())
        writeIni(contents);

    const StoredOptions options = StoredOptions::load();
    // Gathered as doubles in the column's order, so one list comparison covers all seven.
    const QList<double> read = {double(options.defaultForeground()),
                                double(options.defaultBackground()),
                                double(options.storedForeground()),
                                options.showLeftSpace(),
                                options.showTopSpace(),
                                options.spaceBetweenLine(),
                                double(options.previewColour())};
    QCOMPARE(read, expected);
}

void SettingsStoreTest::typedOptionsReadTheFileOnceAndSaveInOneWrite()
{
    writeIni("[Options]\nDef_FGEmoti=20\n");
    // settingsFileReads counts the file reads the store makes; the difference shows load read the
    // file once for every option together.
    const int before = settingsFileReads();
    StoredOptions options = StoredOptions::load();
    QCOMPARE(settingsFileReads() - before, 1);

    // Three setters, then one save.
    options.setPreviewColour(255);
    options.setDefaultBackground(2);
    options.setShowTopSpace(true);
    QVERIFY(options.save());
    // Only the three changed values are added, in the order they were set, after the line already
    // there; ShowTop_Space is stored as 1 for true.
    QCOMPARE(fileText(), u"[Options]\nDef_FGEmoti=20\nPrev_BgColour=255\nDef_BGEmoti=2\n"
                         "ShowTop_Space=1\n"_s);
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
