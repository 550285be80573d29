#include "settingsstore.h"
#include "storedoptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// A configuration folder as on a desktop: other programs' folders beside the program's own,
// and a settings file of the given size (the six options, then lines of other keys).
class ConfigFolder
{
public:
    ConfigFolder(int otherFolders, qsizetype fileBytes, bool withFile = true)
    {
        makeFolders(otherFolders);
        if (!withFile)
            return;
        QByteArray contents = "[Options]\nDef_FGEmoti=20\nDef_BGEmoti=2\nShowLeft_Space=1\n"
                              "ShowTop_Space=0\nSpaceBetween_Line=1\nPrev_BgColour=255\n";
        for (int i = 0; contents.size() < fileBytes; ++i)
            contents += "Other_Key_" + QByteArray::number(i) + "=some value\n";
        writeFile(contents);
    }

    explicit ConfigFolder(const QByteArray &contents)
    {
        makeFolders(0);
        writeFile(contents);
    }

private:
    void makeFolders(int otherFolders)
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
        for (int i = 0; i < otherFolders; ++i)
            QDir(m_dir.path()).mkdir(QStringLiteral("other-program-%1").arg(i));
        QDir(m_dir.path()).mkdir(StoredOptions::application());
    }

    void writeFile(const QByteArray &contents)
    {
        QFile file(m_dir.filePath(StoredOptions::application() + u'/' +
                                  StoredOptions::application() + QStringLiteral(".ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
    }

    QTemporaryDir m_dir;
};

// What a translation, a window opening or a command-line run pays for the stored options.
void loadOptions(benchmark::State &state)
{
    const ConfigFolder folder(static_cast<int>(state.range(0)), state.range(1), state.range(2));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(StoredOptions::load().layoutOptions());
}

// The Options window's OK: all six options in one write.
void saveOptions(benchmark::State &state)
{
    const ConfigFolder folder(200, 200);
    for ([[maybe_unused]] auto _ : state) {
        StoredOptions options;
        options.setPreviewColour(255);
        options.setDefaultBackground(2);
        options.setDefaultForeground(20);
        options.setShowLeftSpace(true);
        options.setShowTopSpace(false);
        options.setSpaceBetweenLine(true);
        benchmark::DoNotOptimize(options.save());
    }
}

using Option = StoredOptions::Option;
const Option OptionsSection[] = {
    Option::DefFGEmoti,       Option::DefBGEmoti,    Option::ShowLeftSpace, Option::ShowTopSpace,
    Option::SpaceBetweenLine, Option::ExtendedChars, Option::PrevBGColour};

// The seven values of the section Options read from a large file, as every Generate and
// command-line run does.
void readLargeFile(benchmark::State &state)
{
    const QString section = StoredOptions::sectionName(StoredOptions::Section::Options);
    for ([[maybe_unused]] auto _ : state) {
        const SettingsSnapshot snapshot = SettingsSnapshot::read(StoredOptions::application());
        for (const Option option : OptionsSection)
            benchmark::DoNotOptimize(
                snapshot.value(section, StoredOptions::field(option).readKey, {}));
    }
}

// The Options window's OK on a large file: its values in one write, and one new key.
void saveLargeFile(benchmark::State &state)
{
    const QString section = StoredOptions::sectionName(StoredOptions::Section::Options);
    int round = 0;
    for ([[maybe_unused]] auto _ : state) {
        const QString number = QString::number(++round % 20 + 1);
        QList<SettingChange> changes{{u"New"_s, u"Key"_s, number}};
        for (const Option option : OptionsSection)
            changes.append({section, StoredOptions::field(option).key, number});
        if (!saveSettings(StoredOptions::application(), changes))
            state.SkipWithError("the save failed");
    }
}

// A file of many sections of one key each (as a program that stores one section per document
// would leave), the options split between two spellings of their section, one at each end.
QByteArray manySections(int sections)
{
    QByteArray contents = "[options]\nDef_BGEmoti=2\n";
    for (int i = 0; i < sections; ++i)
        contents += "[S" + QByteArray::number(i) + "]\nK=1\n";
    return contents + "[Options]\nDef_FGEmoti=20\nShowLeft_Space=1\n";
}

void readManySections(benchmark::State &state)
{
    const ConfigFolder folder(manySections(int(state.range(0))));
    readLargeFile(state);
}

void saveManySections(benchmark::State &state)
{
    const ConfigFolder folder(manySections(int(state.range(0))));
    saveLargeFile(state);
}

void readManyKeys(benchmark::State &state)
{
    const ConfigFolder folder(0, state.range(0));
    readLargeFile(state);
}

void saveManyKeys(benchmark::State &state)
{
    const ConfigFolder folder(0, state.range(0));
    saveLargeFile(state);
}

} // namespace

// Arguments: other folders, file size in bytes, whether the file exists.
BENCHMARK(loadOptions)
    ->ArgNames({"folders", "bytes", "file"})
    ->Args({0, 200, 1})
    ->Args({200, 200, 1})
    ->Args({200, 0, 0})
    ->Args({200, 10 * 1024 * 1024, 1});
BENCHMARK(saveOptions);
// Goals: a file of 100,000 sections read and saved in under 0.2 s each, a 10 MB file of keys in
// under 0.5 s.
BENCHMARK(readManySections)->ArgName("sections")->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(saveManySections)->ArgName("sections")->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(readManyKeys)->ArgName("bytes")->Arg(10 * 1024 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(saveManyKeys)->ArgName("bytes")->Arg(10 * 1024 * 1024)->Unit(benchmark::kMillisecond);
