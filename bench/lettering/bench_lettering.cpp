// What lettering with a font costs: the first use (the font database filled from fontconfig,
// the font opened, its glyphs rasterised) once, then 50 characters at the tallest 32 cells
// with the font loaded, the goal being under 2 ms.
#include "lettering.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace
{

const LayoutOptions AllOptionsOn{1, 1, 1, 0};

const LetteringChoice Unifont{u"Unifont"_s, {}, LetteringChoice::MaxRows};
const LetteringChoice BundledFile{
    {}, QStringLiteral(MOSAIGRAM_BENCH_FONT), LetteringChoice::MaxRows};

// Fifty characters in one line: Japanese, and Cyrillic and Latin with diacritics.
const QString Japanese = u"こんにちは世界"_s.repeated(8).left(50);
const QString European = u"Привет ŁÓDŹ Ωμέγα "_s.repeated(3).left(50);

// Runs once, first: everything a run of the tool that asks for a font pays before drawing.
void firstUse(benchmark::State &state)
{
    for ([[maybe_unused]] auto _ : state) {
        const LetteringFont font = LetteringFont::open(Unifont);
        MessageGrid grid;
        font.letter(Japanese, AllOptionsOn, grid);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(firstUse)->Iterations(1)->Unit(benchmark::kMillisecond);

void letter(benchmark::State &state, const LetteringChoice &choice, const QString &text)
{
    const LetteringFont font = LetteringFont::open(choice);
    MessageGrid grid;
    font.letter(text, AllOptionsOn, grid); // glyphs rasterised and cached before timing
    for ([[maybe_unused]] auto _ : state) {
        font.letter(text, AllOptionsOn, grid);
        benchmark::DoNotOptimize(grid);
    }
    state.SetLabel(u"%1 x %2 cells"_s.arg(grid.GridWidth).arg(grid.GridHeight).toStdString());
}
BENCHMARK_CAPTURE(letter, unifont_japanese_50_at_32, Unifont, Japanese)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(letter, file_european_50_at_32, BundledFile, European)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
