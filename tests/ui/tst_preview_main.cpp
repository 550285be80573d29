// The preview as the main window drives it: the "&Preview" item and its check mark, Generate,
// presets, Clear, the scroll bars and every way of closing.
#include "previewtestsupport.h"
#include "uitestsupport.h"

#include "placement.h"
#include "presets.h"
#include "standinwindow.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace
{

// The stored default picks: "Open-mouthed smiley" behind "Angry smiley".
constexpr int Background = 1;
constexpr int Foreground = 6;

struct PreviewProgram {
    ProgramFixture program;
    Main &main = program.start();
    QAction &previewItem = *program.find<QAction>(u"ViewMenu_Prev"_s);

    // Chooses "&Preview" as the user does and returns the window that is open afterwards.
    PrevFrm *choosePreview()
    {
        previewItem.trigger();
        return main.previewWindow();
    }
    void generate(const QString &text)
    {
        transText(main)->setPlainText(text);
        goBtn(main)->click();
    }
    // A grid of the given rows through the preset path, which ends in CalculateIt.
    void showGrid(const QStringList &rows)
    {
        qsizetype width = 0;
        for (const QString &row : rows)
            width = std::max(width, row.size());
        main.ApplyPreset(gridText(rows), Background, Foreground, static_cast<qint16>(width),
                         static_cast<qint16>(rows.size()));
    }
    bool checked() const { return previewItem.isChecked() && main.previewChecked(); }
};

// The row of a frame's top line: the first row, from the top, that a frame draws in its
// right half, away from the caption.
int topLineRow(QWidget *frame)
{
    const QImage image = frame->grab().toImage();
    const int x = image.width() - 12;
    const QColor background = frame->palette().color(QPalette::Window);
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) != background)
            return y;
    }
    return -1;
}

// A wheel turned over a widget, delivered as Qt delivers the wheel of the mouse: to the widget,
// then up through its parents to the window until one takes it. (Qt only passes on a wheel
// event that came from the window system, so the test walks up itself.)
void turnWheel(QWidget *widget, QPointF at, const QPoint &turn, Qt::KeyboardModifiers modifiers)
{
    for (QWidget *receiver = widget; receiver != nullptr; receiver = receiver->parentWidget()) {
        QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(), turn, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        wheel.ignore();
        QApplication::sendEvent(receiver, &wheel);
        if (wheel.isAccepted() || receiver->isWindow())
            return;
        at = receiver->mapToParent(at);
    }
}

// The windows of the program in the order they were last shown: a window shown later stacks
// above one shown before it.
class ShowOrder : public QObject
{
public:
    ShowOrder() { QApplication::instance()->installEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            shown.removeAll(watched->objectName());
            shown << watched->objectName();
        }
        return false;
    }
};

void deletePendingWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// 8 rows of 23 foreground cells with one more column and row of background cells: the window
// shows only foreground cells until it is scrolled.
QStringList oneMoreEachWay()
{
    QStringList rows(8, QString(23, u'1') + u'0');
    rows << QString(24, u'0');
    return rows;
}

} // namespace

class PreviewMainTest : public QObject
{
    Q_OBJECT

private slots:
    void opensEmptyBesideMainBeforeAnyResult()
    {
        PreviewProgram program;
        TemporarySettings::store(SettingsKeys::PrevBgColourWritten, u"255"_s);

        PrevFrm *preview = program.choosePreview();

        QVERIFY(preview != nullptr);
        QVERIFY(program.checked());
        QCOMPARE(findTopLevel<PrevFrm>(), preview);
        QVERIFY(!preview->isModal());
        QVERIFY(program.main.isVisible());
        QVERIFY(program.main.isEnabled());
        QCOMPARE(shownCells(*preview, Background, Foreground), emptyCells());
        QVERIFY(!preview->HScroll().isEnabled());
        QVERIFY(!preview->VScroll().isEnabled());
        QVERIFY(previewColouredWith(*preview, QColor(255, 0, 0)));
    }

    void opensOnTheResultAlreadyShown()
    {
        PreviewProgram program;
        program.showGrid(oneMoreEachWay());

        PrevFrm *preview = program.choosePreview();

        QCOMPARE(preview->VScroll().maximum(), 1);
        QCOMPARE(preview->HScroll().maximum(), 1);
        QCOMPARE(shownCells(*preview, Background, Foreground), QStringList(8, QString(23, u'F')));
    }

    void newResultFitsBarsAndRedraws_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("verticalMaximum");
        QTest::addColumn<int>("horizontalMaximum");

        QTest::newRow("exact fit 23 x 8") << QStringList(8, QString(23, u'1')) << 0 << 0;
        QTest::newRow("9 rows, 24 columns") << oneMoreEachWay() << 1 << 1;
    }

    void newResultFitsBarsAndRedraws()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, verticalMaximum);
        QFETCH(int, horizontalMaximum);
        PreviewProgram program;
        PrevFrm &preview = *program.choosePreview();

        program.showGrid(rows);

        QCOMPARE(preview.VScroll().maximum(), verticalMaximum);
        QCOMPARE(preview.VScroll().isEnabled(), verticalMaximum > 0);
        QCOMPARE(preview.HScroll().maximum(), horizontalMaximum);
        QCOMPARE(preview.HScroll().isEnabled(), horizontalMaximum > 0);
        QCOMPARE(shownCells(preview, Background, Foreground), QStringList(8, QString(23, u'F')));
    }

    void movingABarRedrawsAtOnce()
    {
        PreviewProgram program;
        PrevFrm &preview = *program.choosePreview();
        program.showGrid(oneMoreEachWay());

        // An arrow click and a click on the track each move one column or row.
        preview.HScroll().triggerAction(QAbstractSlider::SliderSingleStepAdd);
        preview.VScroll().triggerAction(QAbstractSlider::SliderPageStepAdd);

        QCOMPARE(preview.HScroll().value(), 1);
        QCOMPARE(preview.VScroll().value(), 1);
        QStringList expected(7, QString(22, u'F') + u'B');
        expected << QString(23, u'B');
        QCOMPARE(shownCells(preview, Background, Foreground), expected);

        preview.HScroll().triggerAction(QAbstractSlider::SliderSingleStepSub);
        expected = QStringList(7, QString(23, u'F'));
        expected << QString(23, u'B');
        QCOMPARE(shownCells(preview, Background, Foreground), expected);
    }

    void bigLoveHeartScrollsOnlyDown()
    {
        PreviewProgram program;
        PrevFrm &preview = *program.choosePreview();
        const Preset *heart = nullptr;
        for (int slot = PresetTable::FirstPreset; slot <= PresetTable::LastPreset; ++slot) {
            if (PresetTable::slot(slot).Description == u"Big love heart"_s)
                heart = &PresetTable::slot(slot);
        }
        QVERIFY(heart != nullptr);
        program.main.ApplyPreset(heart->PresetRows, heart->PresetBG, heart->PresetFG,
                                 heart->PresetWidth, heart->PresetHeight);
        QVERIFY(preview.VScroll().isEnabled());
        QCOMPARE(preview.VScroll().maximum(), 1);
        QVERIFY(!preview.HScroll().isEnabled());

        preview.VScroll().triggerAction(QAbstractSlider::SliderSingleStepAdd);

        // Grid rows 1 to 8 in display rows 0 to 7, 11 cells each, nothing to their right.
        QStringList expected;
        const QStringList rows = heart->PresetRows.split(u"\r\n"_s);
        QCOMPARE(rows.size(), 9);
        for (int row = 1; row < 9; ++row) {
            QCOMPARE(rows[row].size(), 11);
            expected << QString(rows[row]).replace(u'1', u'F').replace(u'0', u'B');
        }
        QCOMPARE(shownCells(preview, heart->PresetBG, heart->PresetFG), expectedCells(expected));
    }

    void generatedLinesKeepTheirOwnLengths()
    {
        PreviewProgram program;
        PrevFrm &preview = *program.choosePreview();

        program.generate(u"I\nLL"_s);

        // "I" (3 wide), the blank row between the lines, then the top of "LL" (7 wide).
        QCOMPARE(shownCells(preview, Background, Foreground),
                 expectedCells({u"FFF"_s, u"BFB"_s, u"BFB"_s, u"BFB"_s, u"FFF"_s, u"BBB"_s,
                                u"FBBBFBB"_s, u"FBBBFBB"_s}));
    }

    void emptyTextLineLeavesEmptyRows()
    {
        PreviewProgram program;
        PrevFrm &preview = *program.choosePreview();

        // The empty middle line draws six empty grid rows (9 to 11 among them).
        program.generate(u"I\n\nI"_s);
        QCOMPARE(preview.VScroll().maximum(), 9);
        QCOMPARE(shownCells(preview, Background, Foreground),
                 expectedCells({u"FFF"_s, u"BFB"_s, u"BFB"_s, u"BFB"_s, u"FFF"_s, u"BBB"_s}));

        preview.VScroll().setValue(9);
        QCOMPARE(shownCells(preview, Background, Foreground),
                 expectedCells({{}, {}, {}, u"FFF"_s, u"BFB"_s, u"BFB"_s, u"BFB"_s, u"FFF"_s}));
    }

    void newResultStartsAtTheTopLeft()
    {
        PreviewProgram program;
        PrevFrm &preview = *program.choosePreview();
        program.showGrid(oneMoreEachWay());
        preview.HScroll().setValue(1);
        preview.VScroll().setValue(1);

        program.generate(u"I"_s);

        QCOMPARE(preview.HScroll().value(), 0);
        QCOMPARE(preview.VScroll().value(), 0);
        QVERIFY(!preview.HScroll().isEnabled());
        QVERIFY(!preview.VScroll().isEnabled());
        QCOMPARE(shownCells(preview, Background, Foreground),
                 expectedCells({u"FFF"_s, u"BFB"_s, u"BFB"_s, u"BFB"_s, u"FFF"_s}));
    }

    // Scrolling shows the result with the picks it was made with, not the pickers' new ones.
    void scrollingKeepsThePicksOfTheResult()
    {
        PreviewProgram program;
        PrevFrm &preview = *program.choosePreview();
        program.generate(u"IIIIIIII"_s);
        program.program.find<QComboBox>(u"FGCombo"_s)->setCurrentIndex(19);
        program.program.find<QComboBox>(u"BGCombo"_s)->setCurrentIndex(19);

        preview.HScroll().triggerAction(QAbstractSlider::SliderSingleStepAdd);

        QCOMPARE(shownCells(preview, Background, Foreground).first(), u"FFBFFFBFFFBFFFBFFFBFFFB"_s);
    }

    void clearEmptiesCellsAndKeepsBars()
    {
        PreviewProgram program;
        PrevFrm &preview = *program.choosePreview();
        program.showGrid(oneMoreEachWay());
        preview.HScroll().setValue(1);
        preview.VScroll().setValue(1);

        clearBtn(program.main)->setEnabled(true); // as after a preset
        clearBtn(program.main)->click();

        QCOMPARE(program.main.previewWindow(), &preview);
        QVERIFY(program.checked());
        QCOMPARE(shownCells(preview, Background, Foreground), emptyCells());
        for (QScrollBar *bar : {&preview.HScroll(), &preview.VScroll()}) {
            QVERIFY(bar->isEnabled());
            QCOMPARE(bar->maximum(), 1);
            QCOMPARE(bar->value(), 1);
        }

        preview.VScroll().setValue(0);
        QCOMPARE(shownCells(preview, Background, Foreground), emptyCells());
    }

    void everyWayOfClosingClearsTheCheckMark_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu item") << u"menu"_s;
        QTest::newRow("Close button") << u"button"_s;
        QTest::newRow("close box") << u"box"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("main window closes") << u"main"_s;
    }

    void everyWayOfClosingClearsTheCheckMark()
    {
        QFETCH(QString, how);
        PreviewProgram program;
        PrevFrm *preview = program.choosePreview();
        const QPointer<PrevFrm> guard = preview;
        program.generate(u"IIIIIIII"_s);
        preview->HScroll().setValue(2);

        if (how == u"menu")
            program.previewItem.trigger();
        else if (how == u"button")
            preview->findChild<QPushButton *>(u"CloseBtn"_s)->click();
        else if (how == u"box")
            preview->close();
        else if (how == u"escape")
            QTest::keyClick(preview, Qt::Key_Escape);
        else
            program.main.close();

        QVERIFY(!program.previewItem.isChecked());
        QVERIFY(!program.main.previewChecked());
        QCOMPARE(program.main.previewWindow(), nullptr);
        // Hidden, emptied, and deleted once the event loop runs.
        QVERIFY(!guard.isNull());
        QVERIFY(!preview->isVisible());
        QCOMPARE(shownCells(*preview, Background, Foreground), emptyCells());
        deletePendingWindows();
        QVERIFY(guard.isNull());
    }

    // A closed window keeps nothing: the next one starts at 0, 0 with the colour stored now.
    void reopeningStartsAfresh()
    {
        PreviewProgram program;
        PrevFrm *first = program.choosePreview();
        program.generate(u"IIIIIIII"_s);
        first->HScroll().setValue(2);
        TemporarySettings::store(SettingsKeys::PrevBgColourWritten, u"65280"_s);
        program.generate(u"IIIIIIIII"_s);
        QVERIFY(previewColouredWith(*first, Qt::white)); // read only when opening

        program.previewItem.trigger();
        QVERIFY(!first->isVisible());
        PrevFrm *second = program.choosePreview();

        QVERIFY(second != nullptr);
        QVERIFY(program.checked());
        QCOMPARE(second->HScroll().value(), 0);
        QVERIFY(second->HScroll().isEnabled());
        QVERIFY(previewColouredWith(*second, QColor(0, 255, 0)));
        QCOMPARE(shownCells(*second, Background, Foreground).first(), u"FFFBFFFBFFFBFFFBFFFBFFF"_s);
    }

    // The preview's frame is drawn as the main window's frames are, its rectangle inside it.
    void frameLooksLikeTheMainWindowFrames()
    {
        PreviewProgram program;
        PrevFrm *preview = program.choosePreview();
        auto *frame = preview->findChild<QWidget *>(u"PrevFrame"_s);
        auto *shape = preview->findChild<QWidget *>(u"BGShape"_s);
        const int line = topLineRow(frame);

        QVERIFY(line >= 0);
        QCOMPARE(line, topLineRow(program.program.find<QWidget>(u"ResFrame"_s)));
        QCOMPARE(frame->styleSheet(), QString());
        QCOMPARE(preview->styleSheet(),
                 program.program.find<QWidget>(u"ClientArea"_s)->styleSheet());
        QVERIFY2(shape->y() > line, qPrintable(u"%1 above %2"_s.arg(shape->y()).arg(line)));
    }

    // The wheel over the pictures (or the bars) moves one row per step, as the arrows do;
    // with Shift, or turned sideways, one column.
    void wheelScrollsOneRowOrColumnPerStep_data()
    {
        QTest::addColumn<QPoint>("turn");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("over");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");

        const QString pictures = u"PrevPic30"_s;
        QTest::newRow("one step down") << QPoint(0, -120) << false << 1 << pictures << 0 << 1;
        QTest::newRow("three steps down") << QPoint(0, -120) << false << 3 << pictures << 0 << 3;
        QTest::newRow("up at the top") << QPoint(0, 120) << false << 2 << pictures << 0 << 0;
        QTest::newRow("Shift, two steps") << QPoint(0, -120) << true << 2 << pictures << 2 << 0;
        QTest::newRow("sideways") << QPoint(-120, 0) << false << 1 << pictures << 1 << 0;
        QTest::newRow("half steps add up") << QPoint(0, -60) << false << 3 << pictures << 0 << 1;
        QTest::newRow("past the end") << QPoint(0, -120) << false << 20 << pictures << 0 << 12;
        QTest::newRow("over the vertical bar")
            << QPoint(0, -120) << false << 2 << u"VScroll"_s << 0 << 2;
        QTest::newRow("Shift over the horizontal bar")
            << QPoint(0, -120) << true << 1 << u"HScroll"_s << 1 << 0;
    }

    void wheelScrollsOneRowOrColumnPerStep()
    {
        QFETCH(QPoint, turn);
        QFETCH(bool, shift);
        QFETCH(int, steps);
        QFETCH(QString, over);
        QFETCH(int, column);
        QFETCH(int, row);

        PreviewProgram program;
        program.showGrid(QStringList(20, u"10"_s.repeated(20)));
        PrevFrm *preview = program.choosePreview();
        QCOMPARE(preview->VScroll().maximum(), 12);
        QCOMPARE(preview->HScroll().maximum(), 17);

        // The event goes where the pointer is: the cells let it through to the frame.
        const auto *place = preview->findChild<QWidget *>(over);
        const QPoint at = place->mapTo(preview, place->rect().center());
        QWidget *target = preview->childAt(at);
        QVERIFY(target != nullptr);
        for (int step = 0; step < steps; ++step)
            turnWheel(target, target->mapFrom(preview, at), turn,
                      shift ? Qt::ShiftModifier : Qt::NoModifier);

        QCOMPARE(preview->HScroll().value(), column);
        QCOMPARE(preview->VScroll().value(), row);
        // The pictures moved with the bars.
        QCOMPARE(shownCells(*preview, Background, Foreground).first().at(0),
                 QChar((column % 2 == 0) ? u'F' : u'B'));
    }

    // The preview opens beside the main window where the screen has room, else where it
    // covers the least of it, and always wholly on the screen.
    void opensBesideMainOnTheScreen()
    {
        PreviewProgram program;
        PrevFrm *preview = program.choosePreview();
        const QRect available = program.main.screen()->availableGeometry();

        QVERIFY(available.contains(preview->frameGeometry()));
        QCOMPARE(preview->frameGeometry().topLeft(),
                 placeBeside(preview->frameGeometry().size(), program.main.frameGeometry(),
                             available, 8));
    }

    // Back from a window that stood in for the main window, the open preview is shown again
    // above it, where it was, with its pictures.
    void previewStaysAboveMainWhenItComesBack_data()
    {
        QTest::addColumn<QString>("item");     // what opens the window
        QTest::addColumn<QString>("button");   // what closes it
        QTest::addColumn<QString>("firstRow"); // the preview's first row afterwards

        const QString before(23, u'F');
        const QString heart = QString(11, u'B') + QString(12, u'.');
        QTest::newRow("Presets, Cancel") << u"PresetBtn"_s << u"CancelBtn"_s << before;
        QTest::newRow("Presets, Load") << u"PresetBtn"_s << u"LoadBtn"_s << heart;
        QTest::newRow("Options, Cancel") << u"ViewMenu_Opt"_s << u"CancelBtn"_s << before;
        QTest::newRow("Options, OK") << u"ViewMenu_Opt"_s << u"OKBtn"_s << before;
        QTest::newRow("About, OK") << u"HelpMenu_Abt"_s << u"OKBtn"_s << before;
    }

    void previewStaysAboveMainWhenItComesBack()
    {
        QFETCH(QString, item);
        QFETCH(QString, button);
        QFETCH(QString, firstRow);
        PreviewProgram program;
        program.showGrid(oneMoreEachWay());
        PrevFrm *preview = program.choosePreview();
        const QPoint place = preview->pos();
        ShowOrder order;

        if (auto *action = program.program.find<QAction>(item))
            action->trigger();
        else
            program.program.find<QPushButton>(item)->click();
        QVERIFY(!program.main.isVisible());
        auto *standIn = findTopLevel<StandInWindow>();
        QVERIFY(standIn != nullptr);
        standIn->findChild<QPushButton *>(button)->click();

        QVERIFY(program.main.isVisible());
        QVERIFY(program.checked());
        QCOMPARE(program.main.previewWindow(), preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(order.shown.mid(order.shown.size() - 2), QStringList({u"Main"_s, u"PrevFrm"_s}));
        QCOMPARE(preview->pos(), place);
        QCOMPARE(shownCells(*preview, Background, Foreground).first(), firstRow);
    }

    void recolouringKeepsThePictures()
    {
        PreviewProgram program;
        PrevFrm &preview = *program.choosePreview();
        program.generate(u"I"_s);

        preview.ChangeColour(255 * 65536); // blue

        QVERIFY(previewColouredWith(preview, QColor(0, 0, 255)));
        QCOMPARE(shownCells(preview, Background, Foreground),
                 expectedCells({u"FFF"_s, u"BFB"_s, u"BFB"_s, u"BFB"_s, u"FFF"_s}));
    }
};

QTEST_MAIN(PreviewMainTest)
#include "tst_preview_main.moc"
