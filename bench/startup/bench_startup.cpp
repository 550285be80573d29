// What it costs to bring the main window on screen: built, shown and painted for the first
// time, beside a bare Qt window that shows the same texts in the same kinds of controls at the
// same places.
// Both are measured in one process, after a warm-up, in alternating order, so that neither
// alone pays for loading plugins and fonts or for a cold cache; the ratio is what the program
// adds over Qt itself.
#include "emoticonpictures.h"
#include "fakeplatform.h"
#include "functions.h"
#include "mainwindow.h"
#include "mosaigramversion.h"
#include "programstyle.h"
#include "windowbenchmain.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <time.h>

namespace
{

// Lets a shown window paint itself once.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget &window) : m_window(window) { window.installEventFilter(this); }

    void wait()
    {
        while (!m_painted)
            QApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    QWidget &m_window;
    bool m_painted = false;
};

// The baseline: the same kinds of Qt controls as the main window, with the same texts at
// the same places, built plainly: no style sheet, pictures, stored options or program logic.
class BareCopy
{
public:
    explicit BareCopy(const Main &main)
        : m_title(main.windowTitle()), m_clientSize(main.centralWidget()->size())
    {
        for (const QAction *menu : main.menuBar()->actions()) {
            QStringList items;
            for (const QAction *item : menu->menu()->actions())
                items << item->text();
            m_menus.push_back({menu->text(), items});
        }
        collect(*main.centralWidget(), -1);
    }

    std::unique_ptr<QWidget> build() const
    {
        auto window = std::make_unique<QMainWindow>();
        window->setWindowTitle(m_title);
        for (const auto &[title, items] : m_menus) {
            QMenu *menu = window->menuBar()->addMenu(title);
            for (const QString &item : items)
                menu->addAction(item);
        }
        auto *client = new QWidget(window.get());
        client->setFixedSize(m_clientSize);
        window->setCentralWidget(client);
        std::vector<QWidget *> made;
        for (const Control &control : m_controls) {
            QWidget *parent =
                control.parent < 0 ? client : made.at(static_cast<std::size_t>(control.parent));
            made.push_back(make(control, parent));
        }
        return window;
    }

private:
    enum class Kind { Frame, Label, Button, LineEdit, TextEdit, Picker };
    struct Control {
        Kind kind;
        int parent; // index into m_controls, or -1 for the client area
        QRect place;
        QStringList texts;
    };

    void collect(const QWidget &parent, int parentIndex)
    {
        for (const QWidget *widget : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            std::optional<Control> control;
            if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
                control = Control{Kind::Frame, parentIndex, {}, {frame->title()}};
            else if (const auto *label = qobject_cast<const QLabel *>(widget))
                control = Control{Kind::Label, parentIndex, {}, {label->text()}};
            else if (const auto *button = qobject_cast<const QPushButton *>(widget))
                control = Control{Kind::Button, parentIndex, {}, {button->text()}};
            else if (const auto *box = qobject_cast<const QLineEdit *>(widget))
                control = Control{Kind::LineEdit, parentIndex, {}, {box->text()}};
            else if (const auto *text = qobject_cast<const QPlainTextEdit *>(widget))
                control = Control{Kind::TextEdit, parentIndex, {}, {text->toPlainText()}};
            else if (const auto *picker = qobject_cast<const QComboBox *>(widget)) {
                QStringList items;
                for (int item = 0; item < picker->count(); ++item)
                    items << picker->itemText(item);
                control = Control{Kind::Picker, parentIndex, {}, items};
            }
            if (!control)
                continue;
            control->place = widget->geometry();
            m_controls.push_back(*control);
            if (control->kind == Kind::Frame)
                collect(*widget, static_cast<int>(m_controls.size()) - 1);
        }
    }

    static QWidget *make(const Control &control, QWidget *parent)
    {
        QWidget *widget = nullptr;
        switch (control.kind) {
        case Kind::Frame:
            widget = new QGroupBox(control.texts.first(), parent);
            break;
        case Kind::Label:
            widget = new QLabel(control.texts.first(), parent);
            break;
        case Kind::Button:
            widget = new QPushButton(control.texts.first(), parent);
            break;
        case Kind::LineEdit:
            widget = new QLineEdit(control.texts.first(), parent);
            break;
        case Kind::TextEdit:
            widget = new QPlainTextEdit(control.texts.first(), parent);
            break;
        case Kind::Picker: {
            auto *picker = new QComboBox(parent);
            picker->addItems(control.texts);
            widget = picker;
            break;
        }
        }
        widget->setGeometry(control.place);
        return widget;
    }

    QString m_title;
    QSize m_clientSize;
    std::vector<std::pair<QString, QStringList>> m_menus;
    std::vector<Control> m_controls;
};

struct Program {
    FakePlatform platform;
    Functions functions{platform};
};

// The processor time this thread has used, in milliseconds. The machine may be shared, so
// the comparison is made on the work done rather than on the time waited for a processor.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Timing {
    double work = 0; // processor time of the user-interface thread, ms
    double wall = 0; // ms
};

// Builds, shows and paints a window once and says what that took. The window is closed and
// deleted afterwards, outside the time.
Timing timeFirstPaint(const std::function<std::unique_ptr<QWidget>()> &build)
{
    QElapsedTimer clock;
    clock.start();
    const double workStart = threadMilliseconds();
    std::unique_ptr<QWidget> window = build();
    FirstPaint painted(*window);
    window->show();
    painted.wait();
    const Timing timing{threadMilliseconds() - workStart,
                        static_cast<double>(clock.nsecsElapsed()) / 1e6};
    window.reset();
    QApplication::processEvents();
    return timing;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void BM_Startup_MainWindowAgainstBareWindow(benchmark::State &state)
{
    Program program;
    const auto buildMain = [&program]() -> std::unique_ptr<QWidget> {
        return std::make_unique<Main>(program.functions, program.platform);
    };
    const BareCopy bare(Main(program.functions, program.platform));
    const auto buildBare = [&bare] {
        return bare.build();
    };

    for (int warmUp = 0; warmUp < 5; ++warmUp) {
        timeFirstPaint(buildMain);
        timeFirstPaint(buildBare);
    }

    std::vector<double> mainWork, bareWork, mainWall, bareWall;
    bool mainFirst = false;
    for (auto _ : state) {
        Timing mainTime;
        if (mainFirst)
            mainTime = timeFirstPaint(buildMain);
        const Timing bareTime = timeFirstPaint(buildBare);
        if (!mainFirst)
            mainTime = timeFirstPaint(buildMain);
        mainFirst = !mainFirst;
        mainWork.push_back(mainTime.work);
        bareWork.push_back(bareTime.work);
        mainWall.push_back(mainTime.wall);
        bareWall.push_back(bareTime.wall);
        state.SetIterationTime(mainTime.work / 1e3);
    }
    state.counters["main_ms"] = median(mainWork);
    state.counters["bare_ms"] = median(bareWork);
    state.counters["ratio"] = median(mainWork) / median(bareWork);
    state.counters["main_wall_ms"] = median(mainWall);
    state.counters["bare_wall_ms"] = median(bareWall);
}
BENCHMARK(BM_Startup_MainWindowAgainstBareWindow)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // As the desktop program sets itself up.
    return runWindowBenchmarks(argc, argv, [] {
        QApplication::setApplicationVersion(QStringLiteral(MOSAIGRAM_VERSION));
        QApplication::setWindowIcon(EmoticonPictures::windowIcon());
        QApplication::setStyle(new ProgramStyle);
    });
}
