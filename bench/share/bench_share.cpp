// What one refresh of the open Share window costs, as after every Generate: the picture
// written in the chosen style, cut into messages, their boxes built and painted.
#include "emoticon.h"
#include "fakeplatform.h"
#include "programfont.h"
#include "sharewindow.h"
#include "translator.h"
#include "windowbenchmain.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

const LayoutOptions AllOptionsOn{1, 1, 1};

// The Share window over a grid, shown, with a style and a chat (or a custom limit) chosen.
struct OpenShare {
    FakePlatform platform;
    QWidget owner;
    MessageGrid grid;
    ShareWindow *share = nullptr;

    OpenShare(const QString &text, const LayoutOptions &options, const QString &style,
              const QString &chat, int customLimit = 0)
    {
        translateText(text, options, grid);
        owner.resize(600, 400);
        owner.show();
        share = new ShareWindow(grid, EmoticonCatalogue::DefaultBackground,
                                EmoticonCatalogue::DefaultForeground, QString(), platform, owner);
        choose(QStringLiteral("StyleCombo"), style);
        choose(QStringLiteral("ChatCombo"), chat);
        if (customLimit > 0)
            share->findChild<QSpinBox *>(QStringLiteral("LimitSpin"))->setValue(customLimit);
        share->refresh();
        share->show();
        QApplication::processEvents();
    }

    void choose(const QString &comboName, const QString &id)
    {
        auto *combo = share->findChild<QComboBox *>(comboName);
        combo->setCurrentIndex(combo->findData(id));
    }

    // One refresh as the user sees it: new picks (so every cell's emoji changes), the
    // messages rebuilt, then painted as the event loop does after the handler.
    void refresh(bool swapped)
    {
        const int foreground = EmoticonCatalogue::DefaultForeground;
        const int background = EmoticonCatalogue::DefaultBackground;
        share->setPicks(swapped ? foreground : background, swapped ? background : foreground);
        share->refresh();
        QApplication::processEvents();
    }
};

void runRefreshes(benchmark::State &state, OpenShare &open)
{
    if (open.share->parts().isEmpty())
        state.SkipWithError("nothing to share");
    bool swapped = false;
    for (auto _ : state) {
        open.refresh(swapped);
        swapped = !swapped;
    }
    state.counters["messages"] = static_cast<double>(open.share->parts().size());
}

// The widest text (50 W, 299 cells a row) as emoji for Discord: two messages. Goal: 50 ms.
void BM_ShareRefresh_WidestEmojiDiscord(benchmark::State &state)
{
    OpenShare open(QString(50, u'W'), {}, QStringLiteral("emoji"), QStringLiteral("discord"));
    runRefreshes(state, open);
}
BENCHMARK(BM_ShareRefresh_WidestEmojiDiscord)->Unit(benchmark::kMillisecond);

// The same as codes, for comparison: no colour emoji to draw.
void BM_ShareRefresh_WidestCodesDiscord(benchmark::State &state)
{
    OpenShare open(QString(50, u'W'), {}, QStringLiteral("codes"), QStringLiteral("discord"));
    runRefreshes(state, open);
}
BENCHMARK(BM_ShareRefresh_WidestCodesDiscord)->Unit(benchmark::kMillisecond);

// The tallest text with cells (25 lines of "I", every margin: 200 rows of five cells) as emoji
// at a custom limit of 10: one message a row, each with its own box.
void BM_ShareRefresh_TallestEmojiLimit10(benchmark::State &state)
{
    OpenShare open(QStringLiteral("I\r").repeated(25), AllOptionsOn, QStringLiteral("emoji"),
                   QStringLiteral("custom"), 10);
    runRefreshes(state, open);
}
BENCHMARK(BM_ShareRefresh_TallestEmojiLimit10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
