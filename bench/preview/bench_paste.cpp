// What a huge paste costs the main window's text box: a megabyte of multi-line text pasted
// into it, of which only the first 50 characters can stay. The time of one paste, and the
// memory each paste leaves behind in the box's undo history.
#include "fakeplatform.h"
#include "functions.h"
#include "limitedtextedit.h"
#include "mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include <benchmark/benchmark.h>

namespace
{

// The process's resident memory in kilobytes, from Linux's /proc (0 elsewhere).
double residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4 : 0;
}

struct PasteSetup {
    FakePlatform platform;
    Functions functions{platform};
    Main main{functions, platform};
    LimitedTextEdit *edit = main.findChild<LimitedTextEdit *>(QStringLiteral("TransText"));

    PasteSetup()
    {
        main.show();
        // 1 MiB of 63-character lines.
        const QString line = QString(62, u'W') + u'\n';
        QApplication::clipboard()->setText(line.repeated((1 << 20) / line.size()));
        QApplication::processEvents();
    }
};

void BM_PasteOneMegabyte(benchmark::State &state)
{
    PasteSetup setup;
    for (auto _ : state) {
        setup.edit->paste();
        state.PauseTiming();
        setup.edit->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteOneMegabyte)->Unit(benchmark::kMillisecond);

// Each paste replaces the whole text, one undo step more each time; what the history keeps
// shows as resident memory that stays.
void BM_PasteOneMegabyte_UndoHistory(benchmark::State &state)
{
    PasteSetup setup;
    const double before = residentKilobytes();
    for (auto _ : state) {
        setup.edit->selectAll();
        setup.edit->paste();
    }
    state.counters["kB_kept_per_paste"] =
        (residentKilobytes() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PasteOneMegabyte_UndoHistory)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
