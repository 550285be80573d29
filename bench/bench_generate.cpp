#include "messagesplitter.h"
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
const LayoutOptions AllOptionsAndExtendedOn{1, 1, 1, 1};

} // namespace

// The widest grid (301 cells a row) and the tallest (407 rows) the 50-character limit allows.
BENCHMARK_CAPTURE(generate, widest_fifty_M_all_options, QString(50, u'M'), AllOptionsOn);
BENCHMARK_CAPTURE(generate, tallest_fifty_CR_all_options, QString(50, u'\r'), AllOptionsOn);
BENCHMARK_CAPTURE(generate, typical_two_lines, u"HELLO\r\nWORLD"_s, LayoutOptions{});
// The widest text drawn from the extended table.
BENCHMARK_CAPTURE(generate, widest_fifty_hearts_extended, u"\u2665"_s.repeated(50),
                  AllOptionsAndExtendedOn);

namespace
{

// Sharing: the picture written as emoji and cut into messages for a chat's limit.
void share(benchmark::State &state, const QString &text, LayoutOptions options, int limit)
{
    MessageGrid grid;
    translateText(text, options, grid);
    const CellTexts cells = catalogueCellTexts(ShareStyle::Emoji, 15, 17);
    for ([[maybe_unused]] auto _ : state) {
        MessageSplit split = splitIntoMessages(stylePicture(grid, cells, LineBreaks::Plain), limit);
        benchmark::DoNotOptimize(split);
    }
}

} // namespace

// The most text lines (25 of "I", 200 rows) and the tallest grid, one message and many.
BENCHMARK_CAPTURE(share, most_lines_mastodon, u"I\r"_s.repeated(25), AllOptionsOn, 500);
BENCHMARK_CAPTURE(share, most_lines_one_message, u"I\r"_s.repeated(25), AllOptionsOn, 100000);
BENCHMARK_CAPTURE(share, tallest_fifty_CR_limit_10, QString(50, u'\r'), AllOptionsOn, 10);
BENCHMARK_CAPTURE(share, typical_two_lines_mastodon, u"HELLO\r\nWORLD"_s, LayoutOptions{}, 500);
