// The settings store reading a file of any bytes, as a hand-edited or damaged INI file would
// be: every option is read, then one is saved and must read back while the others keep their
// values; the same for the file's text alone (IniText), without the file. The first line of the
// file, taken as a value, must read as Qt's own INI reader reads it.
//
// Input: one byte for the spelling of the folder and file names, one for the option to save,
// one for the value to save; the rest is the INI file.

#include "fuzzsupport.h"

#include "initext.h"
#include "numbertext.h"
#include "settingsstore.h"
#include "storedoptions.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <iterator>

namespace
{

using Option = StoredOptions::Option;

const QString Application = StoredOptions::application();
const QString Section = StoredOptions::sectionName(StoredOptions::Section::Options);

QString keyOf(Option option)
{
    return StoredOptions::field(option).readKey;
}

const QString Keys[] = {keyOf(Option::DefFGEmoti),       keyOf(Option::DefBGEmoti),
                        keyOf(Option::ShowLeftSpace),    keyOf(Option::ShowTopSpace),
                        keyOf(Option::SpaceBetweenLine), keyOf(Option::PrevBGColour),
                        QStringLiteral("def_fgemoti"),   QStringLiteral("Unknown")};

// The application's folder and file under the spellings the store must find.
const QString FolderNames[] = {Application, Application.toLower(), Application.toUpper()};
const QString FileNames[] = {Application + QStringLiteral(".ini"),
                             Application.toLower() + QStringLiteral(".ini"),
                             Application.toUpper() + QStringLiteral(".INI")};

QString ConfigFolder;

QString read(const QString &key)
{
    return GetSetting(Application, Section, key, QStringLiteral("default"));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The file's text edited in memory: the changed value reads back, every other one as before.
void checkText(const QByteArray &bytes, const QString &savedKey, const QString &savedValue)
{
    IniText text(bytes);
    QList<std::optional<QString>> before;
    for (const QString &key : Keys)
        before << text.value(Section, key);
    text.apply({{Section, savedKey, savedValue}});
    const IniText again(text.bytes());
    for (qsizetype k = 0; k < std::ssize(Keys); ++k) {
        const std::optional<QString> value = again.value(Section, Keys[k]);
        if (sameName(Keys[k], savedKey))
            FUZZ_CHECK(value == savedValue);
        else
            FUZZ_CHECK(value == before[k]);
    }
}

// One line as the value of a key, read here and by QSettings: the same text. Values Qt stores
// as serialized data (@Variant, @DateTime), which this program never writes, read here as no
// text and are left out.
void checkParityWithQt(QByteArray line)
{
    line.truncate(line.indexOf('\n') < 0 ? line.size() : line.indexOf('\n'));
    line.truncate(line.indexOf('\r') < 0 ? line.size() : line.indexOf('\r'));
    const QByteArray file = "[Options]\nKey=" + line + "\n";
    const std::optional<QString> ours = IniText(file).value(Section, QStringLiteral("Key"));
    FUZZ_CHECK(ours.has_value());
    if (ours->isEmpty() && (line.contains("@Variant(") || line.contains("@DateTime(")))
        return;

    // A new name every run: QSettings keeps what it read of a path.
    static int run = 0;
    const QString path = ConfigFolder + QStringLiteral("/parity-%1.ini").arg(++run);
    writeFile(path, file);
    QString theirs;
    {
        const QSettings settings(path, QSettings::IniFormat);
        const QVariant value = settings.value(QStringLiteral("Options/Key"));
        theirs = value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',')
                                                          : value.toString();
    }
    QFile::remove(path);
    if (*ours != theirs)
        std::fprintf(stderr, "ours: %s\ntheirs: %s\n", qPrintable(*ours), qPrintable(theirs));
    FUZZ_CHECK(*ours == theirs);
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
    const QByteArray file = input.rest();
    checkText(file, savedKey, savedValue);
    checkParityWithQt(file);

    // The same folder every run, emptied first, so that only this run's spelling is there.
    for (const QString &entry :
         QDir(ConfigFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        FUZZ_CHECK(QDir(ConfigFolder + u'/' + entry).removeRecursively());
    const QString folder = ConfigFolder + u'/' + FolderNames[spelling % 3];
    FUZZ_CHECK(QDir().mkpath(folder));
    writeFile(folder + u'/' + FileNames[spelling / 3 % 3], file);

    QStringList before;
    for (const QString &key : Keys) {
        before << read(key);
        numberFromText(before.last());
    }
    if (SaveSetting(Application, Section, savedKey, savedValue)) {
        for (qsizetype k = 0; k < std::ssize(Keys); ++k) {
            const QString value = read(Keys[k]);
            if (sameName(Keys[k], savedKey))
                FUZZ_CHECK(value == savedValue);
            else
                FUZZ_CHECK(value == before[k]);
        }
    }
    return 0;
}
