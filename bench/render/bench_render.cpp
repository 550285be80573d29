// What drawing the Mosaigram as a picture costs: the largest grids the 50-character limit
// allows, drawn at scale 1 and 4, and the widest encoded as PNG.
#include "emoticonimages.h"
#include "mosaigramrenderer.h"
#include "pngfile.h"
#include "translator.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace
{

const LayoutOptions AllOptionsOn{1, 1, 1};

MessageGrid gridOf(const QString &text)
{
    MessageGrid grid;
    translateText(text, AllOptionsOn, grid);
    return grid;
}

// Fifty M with every option on: 301 x 7 cells. Fifty line breaks: 1 x 407 cells.
const MessageGrid &widest()
{
    static const MessageGrid grid = gridOf(QString(50, u'M'));
    return grid;
}

const MessageGrid &tallest()
{
    static const MessageGrid grid = gridOf(QString(50, u'\r'));
    return grid;
}

void render(benchmark::State &state, const MessageGrid &grid, bool transparent)
{
    EmoticonImages::image(1); // the pictures are read once per run, not timed here
    const RenderOptions options{static_cast<int>(state.range(0)), transparent, Qt::white};
    qint64 pixels = 0;
    for ([[maybe_unused]] auto _ : state) {
        RenderedPicture picture = renderMosaigram(grid, 1, 6, options);
        pixels = qint64(picture.image.width()) * picture.image.height();
        benchmark::DoNotOptimize(picture);
    }
    state.SetLabel(u"%1 x %2 cells, %3 megapixels"_s.arg(grid.GridWidth)
                       .arg(grid.GridHeight)
                       .arg(double(pixels) / 1e6, 0, 'f', 1)
                       .toStdString());
}

void encodeWidest(benchmark::State &state)
{
    const RenderedPicture picture =
        renderMosaigram(widest(), 1, 6, {static_cast<int>(state.range(0)), false, Qt::white});
    qsizetype bytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        const QByteArray png = encodePng(picture.image);
        bytes = png.size();
        benchmark::DoNotOptimize(png);
    }
    state.SetLabel(u"%1 kB"_s.arg(bytes / 1024).toStdString());
}

} // namespace

BENCHMARK_CAPTURE(render, widest, widest(), false)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(render, widest_transparent, widest(), true)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(render, tallest, tallest(), false)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeWidest)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
