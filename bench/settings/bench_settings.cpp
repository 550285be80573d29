#include "storedoptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace
{

// A configuration folder as on a desktop: other programs' folders beside the program's own,
// and a settings file of the given size (the six options, then lines of other keys).
class ConfigFolder
{
public:
    ConfigFolder(int otherFolders, qsizetype fileBytes, bool withFile = true)
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
        for (int i = 0; i < otherFolders; ++i)
            QDir(m_dir.path()).mkdir(QStringLiteral("other-program-%1").arg(i));
        if (!withFile)
            return;
        QDir(m_dir.path()).mkdir(StoredOptions::application());
        QByteArray contents = "[Options]\nDef_FGEmoti=20\nDef_BGEmoti=2\nShowLeft_Space=1\n"
                              "ShowTop_Space=0\nSpaceBetween_Line=1\nPrev_BgColour=255\n";
        for (int i = 0; contents.size() < fileBytes; ++i)
            contents += "Other_Key_" + QByteArray::number(i) + "=some value\n";
        QFile file(m_dir.filePath(StoredOptions::application() + u'/' +
                                  StoredOptions::application() + QStringLiteral(".ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
    }

private:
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

} // namespace

// Arguments: other folders, file size in bytes, whether the file exists.
BENCHMARK(loadOptions)
    ->ArgNames({"folders", "bytes", "file"})
    ->Args({0, 200, 1})
    ->Args({200, 200, 1})
    ->Args({200, 0, 0})
    ->Args({200, 10 * 1024 * 1024, 1});
BENCHMARK(saveOptions);
