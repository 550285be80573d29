#include "result.h"
#include "translator.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace
{

// One press of Generate: the text drawn into the grid, then written as emoticon codes.
void generate(benchmark::State &state, const QString &text, LayoutOptions options)
{
    MessageGrid grid;
    for ([[maybe_unused]] auto _ : state) {
        const bool accepted = translateText(text, options, grid);
        ResultSummary summary = ComputeResult(grid.GridText, grid.Unrecognised, 1, 6);
        benchmark::DoNotOptimize(accepted);
        benchmark::DoNotOptimize(summary);
    }
}

const LayoutOptions AllOptionsOn{1, 1, 1};

} // namespace

// The widest grid (301 cells a row) and the tallest (407 rows) the 50-character limit allows.
BENCHMARK_CAPTURE(generate, widest_fifty_M_all_options, QString(50, u'M'), AllOptionsOn);
BENCHMARK_CAPTURE(generate, tallest_fifty_CR_all_options, QString(50, u'\r'), AllOptionsOn);
BENCHMARK_CAPTURE(generate, typical_two_lines, u"HELLO\r\nWORLD"_s, LayoutOptions{});
