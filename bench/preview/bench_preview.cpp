// What one preview redraw costs: DrawPreview over a full window of cells, with and without the
// painting that follows it.
#include "fakeplatform.h"
#include "functions.h"
#include "mainwindow.h"
#include "prevfrm.h"
#include "programfont.h"
#include "translator.h"
#include "windowbenchmain.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// A main window with the preview open over a grid wider and taller than the window, so that
// every one of the 184 cells gets a picture.
struct OpenPreview {
    FakePlatform platform;
    Functions functions{platform};
    Main main{functions, platform};
    PrevFrm *preview = new PrevFrm(functions.grid(), main);
    QString gridText;

    OpenPreview()
    {
        QStringList rows;
        for (int row = 0; row < 10; ++row)
            rows << QStringLiteral("10").repeated(15).mid(row % 2, 29);
        gridText = rows.join(QStringLiteral("\r\n"));
        preview->show();
        QApplication::processEvents();
    }
};

// Every call sets all 184 cells; with swapped picks every cell's picture changes, otherwise
// none does.
void BM_DrawPreview_FullWindow(benchmark::State &state)
{
    OpenPreview open;
    const bool changeEveryCell = state.range(0) != 0;
    const int one = 1;
    const int six = 6;
    bool swapped = false;
    for (auto _ : state) {
        DrawPreview(*open.preview, open.gridText, 0, 0, swapped ? six : one, swapped ? one : six);
        swapped = swapped != changeEveryCell;
    }
    state.SetLabel(changeEveryCell ? "every cell changes" : "no cell changes");
}
BENCHMARK(BM_DrawPreview_FullWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The redraw as the user sees it: every cell changes and the changed cells are painted, as
// the event loop does after the handler.
void BM_DrawPreview_FullWindowPainted(benchmark::State &state)
{
    OpenPreview open;
    bool swapped = false;
    for (auto _ : state) {
        DrawPreview(*open.preview, open.gridText, 0, 0, swapped ? 6 : 1, swapped ? 1 : 6);
        QApplication::processEvents();
        swapped = !swapped;
    }
}
BENCHMARK(BM_DrawPreview_FullWindowPainted)->Unit(benchmark::kMicrosecond);

// The result step for the widest text there is (50 W's, 299 columns), with the preview closed
// and open: the difference is what fitting the bars and redrawing add to every Generate.
void BM_CalculateIt_WidestText(benchmark::State &state)
{
    FakePlatform platform;
    Functions functions{platform};
    Main main{functions, platform};
    main.show();
    const bool previewOpen = state.range(0) != 0;
    if (previewOpen)
        main.findChild<QAction *>(QStringLiteral("ViewMenu_Prev"))->trigger();
    if (previewOpen && main.previewWindow() == nullptr)
        state.SkipWithError("the preview did not open");
    if (!functions.TranslateText(QString(MaxTextLength, u'W')))
        state.SkipWithError("the widest text was refused");
    QApplication::processEvents();
    bool swapped = false;
    for (auto _ : state) {
        main.CalculateIt(swapped ? QStringLiteral("6") : QStringLiteral("1"),
                         swapped ? QStringLiteral("1") : QStringLiteral("6"));
        swapped = !swapped;
    }
    state.SetLabel(previewOpen ? "preview open" : "preview closed");
}
BENCHMARK(BM_CalculateIt_WidestText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
