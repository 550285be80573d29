// The settings store reading a file of any bytes, as a hand-edited or damaged INI file would
// be: every option is read, then one is saved and must read back while the others keep their
// values. The file format alone must read back what it writes of any file.
//
// Input: one byte for the spelling of the folder and file names, one for the option to save,
// one for the value to save; the rest is the INI file.

#include "fuzzsupport.h"

#include "inifile.h"
#include "numbertext.h"
#include "settingskeys.h"
#include "settingsstore.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <iterator>

namespace
{

using namespace SettingsKeys;

const QString Keys[] = {DefFGEmoti,
                        DefBGEmoti,
                        ShowLeftSpace,
                        ShowTopSpace,
                        SpaceBetweenLine,
                        PrevBGColourRead,
                        QStringLiteral("def_fgemoti"),
                        QStringLiteral("Unknown")};

// The application's folder and file under the spellings the store must find.
const QString FolderNames[] = {Application, Application.toLower(), Application.toUpper()};
const QString FileNames[] = {Application + QStringLiteral(".ini"),
                             Application.toLower() + QStringLiteral(".ini"),
                             Application.toUpper() + QStringLiteral(".INI")};

QString read(const QString &key)
{
    return GetSetting(Application, Section, key, QStringLiteral("default"));
}

// Writes the file with a modification time no earlier run gave it. The settings library keeps
// what it read of a file and reads it again only when its size or time differ; a real time
// could repeat within one millisecond.
void writeFile(const QString &path, const QByteArray &bytes)
{
    constexpr qint64 FirstTime = 978307200000; // 2001-01-01, in milliseconds since 1970
    static qint64 run = 0;
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    FUZZ_CHECK(file.setFileTime(QDateTime::fromMSecsSinceEpoch(FirstTime + ++run),
                                QFileDevice::FileModificationTime));
}

QString ConfigFolder;

void checkFormatRoundTrip(const QByteArray &bytes)
{
    QBuffer file;
    file.setData(bytes);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    QSettings::SettingsMap read;
    FUZZ_CHECK(readTextIni(file, read));

    QBuffer written;
    FUZZ_CHECK(written.open(QIODevice::ReadWrite));
    FUZZ_CHECK(writeTextIni(written, read));
    written.seek(0);
    QSettings::SettingsMap again;
    FUZZ_CHECK(readTextIni(written, again));
    FUZZ_CHECK(again == read);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    ConfigFolder = useScratchConfigFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t spelling = input.byte();
    const QString savedKey = input.pick(Keys);
    static const char *const values[] = {"1", "0", "2", "16777215", "", "a,b", "=;#\"\\\n"};
    const QString savedValue = QString::fromLatin1(input.pick(values));

    // The same folder every run, emptied first: a new one each time would grow the settings
    // library's cache of files for good.
    for (const QString &entry :
         QDir(ConfigFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        FUZZ_CHECK(QDir(ConfigFolder + u'/' + entry).removeRecursively());
    const QString folder = ConfigFolder + u'/' + FolderNames[spelling % 3];
    FUZZ_CHECK(QDir().mkpath(folder));
    const QByteArray file = input.rest();
    checkFormatRoundTrip(file);
    writeFile(folder + u'/' + FileNames[spelling / 3 % 3], file);

    QStringList before;
    for (const QString &key : Keys) {
        before << read(key);
        numberFromText(before.last());
    }
    if (SaveSetting(Application, Section, savedKey, savedValue)) {
        for (qsizetype k = 0; k < std::ssize(Keys); ++k) {
            const QString value = read(Keys[k]);
            if (Keys[k].compare(savedKey, Qt::CaseInsensitive) == 0)
                FUZZ_CHECK(value == savedValue);
            else
                FUZZ_CHECK(value == before[k]);
        }
    }
    return 0;
}
