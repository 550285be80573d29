/*
 * Qt Test checks of the program's main window, driven the way a user drives it: keystrokes, clicks
 * and menu actions, with direct calls to CalculateIt and ApplyPreset where a test needs a grid of
 * its own. Each test builds a fresh ProgramFixture, or a CustomTranslatorFixture when the
 * translator must refuse or throw. The test then reads controls back by object name, so renaming a
 * widget breaks these tests. Messages and exit codes land in the fixture's FakePlatform lists and
 * are checked there. The global palette and stored settings that a test changes are put back when
 * that test ends.
 */
#include "uitestsupport.h"

#include "colour.h"
#include "emoticon.h"
#include "presetfrm.h"
#include "presets.h"
#include "result.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>

#include <functional>

namespace
{

// Pure colours the length and verdict boxes must show; they are compared exactly with grabbed
// pixels, so any shading of the box background would fail those comparisons.
const QColor Green(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);

// Info box text for a result that fits: the fit advice, a blank line, then the wrap warning. The
// verdict tests expect it for every length from 0 to 400.
QString adviceForFit()
{
    return Advice::FitText + QStringLiteral("\n\n") + Advice::WrapWarning;
}

// The rows of "HI" drawn with the default picks (":@" for letters, ":D" around them).
const QString HiResult = QStringLiteral(":@:D:D:@:D:@:@:@\n"
                                        ":@:D:D:@:D:D:@:D\n"
                                        ":@:@:@:@:D:D:@:D\n"
                                        ":@:D:D:@:D:D:@:D\n"
                                        ":@:D:D:@:D:@:@:@\n");

// The program with a translator of our choosing (one that refuses, one that throws).
struct CustomTranslatorFixture {
    // Builds the same window as the usual fixture but hands Functions a translator chosen by the
    // test, so refusal and exceptions can be provoked on purpose.
    explicit CustomTranslatorFixture(Functions::Translator translator)
        : functions(platform, std::move(translator))
    {
        // The font is set before show, so the window's first layout and painting already use it.
        QApplication::setFont(programFont());
        main.show();
    }

    // Members are initialised in declaration order, so the settings store exists before anything
    // else is built and is destroyed last. Main takes functions and platform and must stay
    // declared after them.
    TemporarySettings settings;
    FakePlatform platform;
    Functions functions;
    Main main{functions, platform};
};

// The number boxes are disabled, so the Disabled Base colour is the one their palette gives for
// painting; the Active group would say nothing about what is drawn.
QColor background(const QLineEdit *box)
{
    return box->palette().color(QPalette::Disabled, QPalette::Base);
}

// The colour the box is drawn with, a little inside its left edge.
QColor shownBackground(QLineEdit *box)
{
    // grab renders the box to a pixmap. Sampling its pixels checks what is actually painted, not
    // only what the palette claims. Four pixels in and half the height down misses the frame line,
    // and for short text also the digits.
    return box->grab().toImage().pixelColor(4, box->height() / 2);
}

QColor normalBoxColour()
{
    // The Active Base colour of the QLineEdit class palette, that of an ordinary enabled text box.
    // Number boxes that show no colour must match it, even though they are disabled.
    return QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
}

// Strips left-to-right marks and directional isolates, which the box may wrap around entries to
// keep them in order. The list comparisons then check only the listed characters.
QString withoutDirectionMarks(QString text)
{
    for (const char16_t mark : {u'\u200E', u'\u2066', u'\u2069'})
        text.remove(QChar(mark));
    return text;
}

// Mnemonic ampersands are not drawn, so they must not count towards the width: "&File" is measured
// as "File".
QString withoutAccessMarks(QString caption)
{
    return caption.remove(u'&');
}

} // namespace

// Each private slot is one test, run by QTEST_MAIN in declaration order. A slot whose name ends in
// _data supplies the rows for the slot of the same name, and that slot runs once per row.
class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    // The helpers sit outside the slots section, so Qt Test does not run them as tests. text reads
    // a QLineEdit found by object name.
    static QString text(const ProgramFixture &program, const char16_t *boxName)
    {
        return program.find<QLineEdit>(QString::fromUtf16(boxName))->text();
    }
    static void type(ProgramFixture &program, const QString &text)
    {
        // keyClicks sends real key events, so the text box's change handling runs just as for a
        // user, for example updating TxtLengthBox.
        QTest::keyClicks(transText(*program.main), text);
    }
    static void generate(ProgramFixture &program, const QString &text)
    {
        // Sets the text in one step instead of typing it, then clicks Go as a user would; use it
        // when only the result matters.
        transText(*program.main)->setPlainText(text);
        goBtn(*program.main)->click();
    }

private slots:
    void startsInTheTypingState()
    {
        ProgramFixture program;
        Main &main = program.start();

        // The title carries the version that AppVersion reports separately.
        QCOMPARE(main.windowTitle(), QStringLiteral("Mosaigram Generator v1.3.5"));
        QCOMPARE(main.AppVersion(), QStringLiteral("1.3.5"));
        // No picks are recorded before the first Generate, so CurrentBG and CurrentFG start empty.
        QCOMPARE(main.AppStage(), QString());
        QCOMPARE(main.CurrentBG(), QString());
        QCOMPARE(main.CurrentFG(), QString());
        QVERIFY(transText(main)->isEnabled());
        QVERIFY(goBtn(main)->isEnabled());
        // Clear is only enabled once there is something to clear.
        QVERIFY(!clearBtn(main)->isEnabled());
        QVERIFY(!main.previewChecked());
        // The text box has the focus, so the user can type at once.
        QCOMPARE(main.focusWidget(), transText(main));
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox", u"TtlEmotiUsedBox",
                                     u"EmotiBGUsedBox", u"EmotiFGUsedBox"})
            QCOMPARE(text(program, name), QStringLiteral("0"));
        QCOMPARE(text(program, u"UnRecogBox"), QStringLiteral("{none}"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("InfoBox"))->toPlainText(),
                 QStringLiteral("{none}"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("ResText"))->toPlainText(), QString());
        // Starting up must show no message at all.
        QVERIFY(program.platform.messages.isEmpty());
    }

    void selectsTheStoredDefaultPicks_data()
    {
        QTest::addColumn<QString>("storedBG");
        QTest::addColumn<QString>("storedFG");
        QTest::addColumn<QString>("shownBG");
        QTest::addColumn<QString>("shownFG");

        // A null QString marks "not stored". The test checks isNull, not isEmpty, so an empty
        // string would still be written to the store.
        const QString nothing; // empty: not stored at all
        // Without stored picks the pickers show the defaults, which Generate records as positions
        // 1 and 6 (see generateShowsTheResult).
        QTest::newRow("empty store") << nothing << nothing << "Open-mouthed smiley"
                                     << "Angry smiley";
        // Stored values are 1-based catalogue positions: "20" selects picker row 19.
        QTest::newRow("stored picks") << "20"
                                      << "3"
                                      << "Thumbs up"
                                      << "Hot smiley";
        // Leading blanks are allowed before a position: " 14" still gives position 14.
        QTest::newRow("leading blanks") << "  12"
                                        << " 14"
                                        << "Devil"
                                        << "Crying face";
        // Zero and negative positions fall back to the defaults rather than selecting anything.
        QTest::newRow("below the catalogue") << "0"
                                             << "-3"
                                             << "Open-mouthed smiley"
                                             << "Angry smiley";
        // "21" is one past position 20, the highest one these rows accept, so both picks fall
        // back.
        QTest::newRow("beyond the catalogue") << "21"
                                              << "100000"
                                              << "Open-mouthed smiley"
                                              << "Angry smiley";
        // Text and fractions are not positions: "6.5" does not round to 6 or 7 but falls back.
        QTest::newRow("not a position") << "abc"
                                        << "6.5"
                                        << "Open-mouthed smiley"
                                        << "Angry smiley";
    }

    void selectsTheStoredDefaultPicks()
    {
        QFETCH(QString, storedBG);
        QFETCH(QString, storedFG);
        QFETCH(QString, shownBG);
        QFETCH(QString, shownFG);

        ProgramFixture program;
        // Each key is written only when its row gives a value, so the "empty store" row reads keys
        // that do not exist.
        if (!storedBG.isNull())
            TemporarySettings::store(SettingsKeys::DefBGEmoti, storedBG);
        if (!storedFG.isNull())
            TemporarySettings::store(SettingsKeys::DefFGEmoti, storedFG);
        program.start();

        QCOMPARE(program.find<QComboBox>(QStringLiteral("BGCombo"))->currentText(), shownBG);
        QCOMPARE(program.find<QComboBox>(QStringLiteral("FGCombo"))->currentText(), shownFG);
    }

    void pickersListTheCatalogueWithPictures()
    {
        ProgramFixture program;
        program.start();
        for (const char16_t *name : {u"FGCombo", u"BGCombo"}) {
            auto *picker = program.find<QComboBox>(QString::fromUtf16(name));
            QVERIFY(!picker->isEditable());
            // Pictures are drawn at 19 by 19 pixels; the caption-fit test leaves room for this
            // width.
            QCOMPARE(picker->iconSize(), QSize(19, 19));
            QCOMPARE(picker->count(), EmoticonCatalogue::Count);
            for (const Emoticon &entry : EmoticonCatalogue::entries()) {
                // Picker row = catalogue position - 1, so position 1 is row 0. Every row has a
                // name and a picture.
                QCOMPARE(picker->itemText(entry.position - 1), entry.name);
                QVERIFY(!picker->itemIcon(entry.position - 1).isNull());
            }
        }
    }

    void windowHasItsFixedShape()
    {
        ProgramFixture program;
        Main &main = program.start();

        QWidget *client = main.centralWidget();
        // The client area is fixed at 609 by 402 pixels.
        QCOMPARE(client->size(), QSize(609, 402));
        // The client area starts on the row just below the menu bar, with no gap between them.
        QCOMPARE(client->y(), main.menuBar()->geometry().bottom() + 1);
        // Equal minimum and maximum sizes fix the window, and the window is shown at that size.
        QCOMPARE(main.minimumSize(), main.maximumSize());
        QCOMPARE(main.size(), main.minimumSize());
        QVERIFY(main.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!main.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!main.windowIcon().isNull());
        // Centring is allowed to be off by one pixel, since halving an odd size rounds.
        const QPoint screenCentre = main.screen()->availableGeometry().center();
        QVERIFY(qAbs(main.geometry().center().x() - screenCentre.x()) <= 1);
        QVERIFY(qAbs(main.geometry().center().y() - screenCentre.y()) <= 1);
    }

    void controlsStandWhereDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("twips"); // left, top, width, height in twips
        auto row = [](const char *name, const char *kind, int left, int top, int width,
                      int height) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                                << QRect(left, top, width, height);
        };
        // Positions are in twips relative to the parent: frames relative to the client area, other
        // controls to their frame. At 15 twips a pixel, TextFrame's 4215 by 2295 is 281 by 153
        // pixels.
        row("TextFrame", "QGroupBox", 120, 120, 4215, 2295);
        row("TransText", "QPlainTextEdit", 120, 240, 3975, 1455);
        row("ClearBtn", "QPushButton", 120, 1800, 735, 375);
        row("PresetBtn", "QPushButton", 960, 1800, 1095, 375);
        row("GoBtn", "QPushButton", 2160, 1800, 1935, 375);
        row("ResFrame", "QGroupBox", 4440, 120, 4575, 3615);
        // ResText sits inside ResFrame, so its 120, 240 is the frame's inner offset (8, 16
        // pixels), not a window position.
        row("ResText", "QPlainTextEdit", 120, 240, 4335, 3255);
        row("EmotiFrame", "QGroupBox", 120, 2520, 4215, 1215);
        row("Label1", "QLabel", 135, 315, 1575, 255);
        row("FGCombo", "QComboBox", 1800, 240, 2295, 375);
        row("Label2", "QLabel", 135, 780, 1635, 255);
        row("BGCombo", "QComboBox", 1800, 720, 2295, 375);
        row("StatsFrame", "QGroupBox", 120, 3840, 8895, 2055);
        // The statistics labels and boxes sit inside StatsFrame: each box at 2280 twips (152
        // pixels) across, rows 360 twips (24 pixels) apart.
        row("TxtLengthLabel", "QLabel", 120, 240, 855, 255);
        row("TxtLengthBox", "QLineEdit", 2280, 240, 975, 285);
        row("ResLengthLabel", "QLabel", 120, 600, 1095, 255);
        row("ResLengthBox", "QLineEdit", 2280, 600, 975, 285);
        row("TtlEmotiUsedLabel", "QLabel", 120, 960, 1695, 255);
        row("TtlEmotiUsedBox", "QLineEdit", 2280, 960, 975, 285);
        row("EmotiBGUsedLabel", "QLabel", 120, 1320, 2175, 255);
        row("EmotiBGUsedBox", "QLineEdit", 2280, 1320, 975, 285);
        row("EmotiFGUsedLabel", "QLabel", 120, 1680, 2055, 255);
        row("EmotiFGUsedBox", "QLineEdit", 2280, 1680, 975, 285);
        row("UnRecogLabel", "QLabel", 3480, 240, 1935, 255);
        row("UnRecogBox", "QLineEdit", 5400, 240, 3375, 285);
        row("InfoLabel", "QLabel", 3480, 600, 855, 255);
        row("InfoBox", "QPlainTextEdit", 3480, 840, 5295, 1095);
    }

    void controlsStandWhereDrawn()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, twips);

        ProgramFixture program;
        program.start();
        // find returns the child with this object name; the type check below also catches a name
        // taken by a control of the wrong class.
        QWidget *control = program.find<QWidget>(name);
        QVERIFY(control != nullptr);
        QVERIFY(control->inherits(kind.toLatin1().constData()));
        // Twips to pixels at 15 twips per pixel. Every value in the table is a multiple of 15, so
        // the integer division is exact: 735 / 15 = 49.
        const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
        QCOMPARE(control->geometry(), pixels);
        // Frames lie on the client area, everything else in its frame.
        QWidget *expectedParent = kind == QLatin1String("QGroupBox") ? program.main->centralWidget()
                                                                     : control->parentWidget();
        QCOMPARE(control->parentWidget(), expectedParent);
        // The table does not name the frame, so a non-frame control need only lie inside some
        // group box.
        if (kind != QLatin1String("QGroupBox"))
            QVERIFY(qobject_cast<QGroupBox *>(control->parentWidget()) != nullptr);
    }

    void displayBoxesAreShownButNotUsable()
    {
        ProgramFixture program;
        program.start();
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox", u"TtlEmotiUsedBox",
                                     u"EmotiBGUsedBox", u"EmotiFGUsedBox", u"UnRecogBox"}) {
            auto *box = program.find<QLineEdit>(QString::fromUtf16(name));
            // Disabled and without focus, the boxes cannot be edited and Tab passes them by.
            QVERIFY(!box->isEnabled());
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
            // Readable: the disabled box keeps the normal text colour.
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text),
                     box->palette().color(QPalette::Active, QPalette::Text));
        }
        // The list of unrecognised characters starts at the left; the lengths are centred.
        QCOMPARE(program.find<QLineEdit>(QStringLiteral("UnRecogBox"))->alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
        QCOMPARE(program.find<QLineEdit>(QStringLiteral("ResLengthBox"))->alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }

    void focusMovesInTheDrawnOrder()
    {
        ProgramFixture program;
        program.start();
        // Typing one character enables Clear, so the walk below can find it.
        type(program, QStringLiteral("x")); // Clear takes the focus only when enabled
        QWidget *first = program.find<QWidget>(QStringLiteral("ResText"));
        QStringList order;
        QWidget *widget = first;
        // Walks the focus ring from ResText until it comes back round. It keeps only enabled,
        // visible widgets that accept Tab, which are the stops Tab would visit. Starting at
        // ResText puts it first in the list.
        do {
            if (widget->isEnabled() && widget->isVisible() &&
                (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != first);
        QCOMPARE(order, QStringList({QStringLiteral("ResText"), QStringLiteral("TransText"),
                                     QStringLiteral("GoBtn"), QStringLiteral("FGCombo"),
                                     QStringLiteral("BGCombo"), QStringLiteral("InfoBox"),
                                     QStringLiteral("PresetBtn"), QStringLiteral("ClearBtn")}));
    }

    void menusCarryTheirItems()
    {
        ProgramFixture program;
        program.start();
        // Each list holds the menu's object name and title, then the object name and text of each
        // item, with "-" for a separator.
        const QList<QStringList> expected = {
            {QStringLiteral("FileMenu"), QStringLiteral("&File"), QStringLiteral("FileMenu_Share"),
             QStringLiteral("&Share..."), QStringLiteral("-"), QStringLiteral("FileMenu_Quit"),
             QStringLiteral("&Quit")},
            {QStringLiteral("ViewMenu"), QStringLiteral("&View"), QStringLiteral("ViewMenu_Prev"),
             QStringLiteral("&Preview"), QStringLiteral("ViewMenu_Opt"),
             QStringLiteral("&Options")},
            {QStringLiteral("HelpMenu"), QStringLiteral("&Help"), QStringLiteral("HelpMenu_Abt"),
             QStringLiteral("&About")},
        };
        // The menu bar's actions come in display order, one per menu.
        const QList<QAction *> menus = program.main->menuBar()->actions();
        QCOMPARE(menus.size(), expected.size());
        for (qsizetype m = 0; m < menus.size(); ++m) {
            QMenu *menu = menus[m]->menu();
            QStringList shown = {menu->objectName(), menu->title()};
            for (QAction *item : menu->actions()) {
                if (item->isSeparator())
                    shown << QStringLiteral("-");
                else
                    shown << item->objectName() << item->text();
            }
            QCOMPARE(shown, expected[m]);
        }
        auto *preview = program.find<QAction>(QStringLiteral("ViewMenu_Prev"));
        // Preview is a toggle that starts off.
        QVERIFY(preview->isCheckable());
        QVERIFY(!preview->isChecked());
    }

    void everyCaptionFitsItsControl()
    {
        ProgramFixture program;
        program.start();
        // Measures the caption without ampersands in the control's own font, against both width
        // and height. A failed QVERIFY2 only leaves the lambda, so the loops go on checking the
        // remaining controls.
        const auto fits = [](QWidget *control, const QString &caption, const QRect &room) {
            const QFontMetrics metrics(control->font());
            const int width = metrics.horizontalAdvance(withoutAccessMarks(caption));
            QVERIFY2(width <= room.width() && metrics.height() <= room.height(),
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                                    .arg(control->objectName(), caption)
                                    .arg(width)
                                    .arg(metrics.height())
                                    .arg(room.width())
                                    .arg(room.height())));
        };

        for (QLabel *label : program.main->findChildren<QLabel *>())
            fits(label, label->text(), label->contentsRect());
        for (QPushButton *button : program.main->findChildren<QPushButton *>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            // The style's contents rectangle is the room left inside the button's bevel and
            // padding.
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            fits(button, button->text(), room);
        }
        for (QGroupBox *frame : program.main->findChildren<QGroupBox *>())
            fits(frame, frame->title(), frame->rect().adjusted(6, 0, -6, 0));
        // The closed pickers show every emoticon's name whole beside its picture.
        for (QComboBox *picker : program.main->findChildren<QComboBox *>()) {
            QStyleOptionComboBox option;
            option.initFrom(picker);
            option.iconSize = picker->iconSize();
            const QRect field = picker->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, picker);
            // The name starts after the picture plus a 4 pixel gap: 19 + 4 = 23 pixels in from the
            // edit field's left edge.
            const QRect room = field.adjusted(picker->iconSize().width() + 4, 0, 0, 0);
            for (int item = 0; item < picker->count(); ++item)
                fits(picker, picker->itemText(item), room);
        }
    }

    void typingColoursTheLengthAndEnablesClear_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QColor>("colour"); // invalid: the normal box colour
        QTest::addColumn<bool>("clearEnabled");
        // Lengths up to 5 are green, 6 to 8 yellow and 9 or more red; the rows sit on each
        // boundary. At 0 the box has no colour and Clear is disabled again.
        QTest::newRow("0") << 0 << QColor() << false;
        QTest::newRow("1") << 1 << Green << true;
        QTest::newRow("5") << 5 << Green << true;
        QTest::newRow("6") << 6 << Yellow << true;
        QTest::newRow("8") << 8 << Yellow << true;
        QTest::newRow("9") << 9 << Red << true;
    }

    void typingColoursTheLengthAndEnablesClear()
    {
        QFETCH(int, length);
        QFETCH(QColor, colour);
        QFETCH(bool, clearEnabled);

        ProgramFixture program;
        program.start();
        // Type one past the length and take one back, so that every length is reached by
        // deleting as well as by typing.
        type(program, QString(length + 1, u'x'));
        // For length 5 this types six characters, then Backspace leaves five; for 0 it types one
        // and deletes it.
        QTest::keyClick(transText(*program.main), Qt::Key_Backspace);

        auto *box = program.find<QLineEdit>(QStringLiteral("TxtLengthBox"));
        QCOMPARE(box->text(), QString::number(length));
        // Both the palette and the painted pixels are checked, so a colour set but not drawn also
        // fails.
        QCOMPARE(background(box), colour.isValid() ? colour : normalBoxColour());
        QCOMPARE(shownBackground(box), colour.isValid() ? colour : normalBoxColour());
        QCOMPARE(clearBtn(*program.main)->isEnabled(), clearEnabled);
    }

    // The five number boxes look alike whenever they show no verdict or length colour: the
    // normal text-box background, at start and after every way back to it.
    void numberBoxesShareTheNormalBackground_data()
    {
        QTest::addColumn<int>("way"); // 0 at start, 1 typed and deleted, 2 Clear, 3 preset Clear
        QTest::newRow("at start") << 0;
        QTest::newRow("typed and deleted") << 1;
        QTest::newRow("Clear after Generate") << 2;
        QTest::newRow("Clear after a preset") << 3;
    }

    void numberBoxesShareTheNormalBackground()
    {
        QFETCH(int, way);
        ProgramFixture program;
        Main &main = program.start();
        if (way == 1) {
            type(program, QStringLiteral("HI"));
            // Two Backspaces empty "HI" again, so the length colour must go back to normal.
            QTest::keyClick(transText(main), Qt::Key_Backspace);
            QTest::keyClick(transText(main), Qt::Key_Backspace);
        } else if (way >= 2) {
            generate(program, QStringLiteral("HI"));
            if (way == 3) {
                // The table's slot 1 preset, applied as the presets window would apply it, before
                // Clear.
                const Preset &heart = PresetTable::slot(1);
                main.ApplyPreset(heart.PresetRows, heart.PresetBG, heart.PresetFG,
                                 heart.PresetWidth, heart.PresetHeight);
            }
            clearBtn(main)->click();
        }
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox", u"TtlEmotiUsedBox",
                                     u"EmotiBGUsedBox", u"EmotiFGUsedBox"}) {
            auto *box = program.find<QLineEdit>(QString::fromUtf16(name));
            // The object name in the message shows which box failed.
            QVERIFY2(shownBackground(box) == normalBoxColour(), qPrintable(box->objectName()));
        }
    }

    // The digits stay readable on every colour a number box takes, also where the desktop's
    // own text colour is light.
    void digitsReadableOnTheColours_data()
    {
        QTest::addColumn<bool>("darkDesktop");
        QTest::addColumn<int>("typed");      // characters typed, for the length colour
        QTest::addColumn<int>("resultRows"); // rows of 400 background codes, for the verdict
        for (const bool dark : {false, true}) {
            const char *desktop = dark ? "dark desktop" : "light desktop";
            // Three characters give green, and one row of 200 cells gives 400 characters, also
            // green.
            QTest::addRow("%s, green", desktop) << dark << 3 << 0;
            // Seven characters give yellow, and two rows give 400 + 2 + 400 = 802 characters,
            // within the yellow range 401 to 1100.
            QTest::addRow("%s, yellow", desktop) << dark << 7 << 1;
            // Nine characters give red, and four rows give 4 * 400 + 3 * 2 = 1606 characters, over
            // 1100 and so red.
            QTest::addRow("%s, red", desktop) << dark << 9 << 3;
            // Nothing typed and no CalculateIt call, so both boxes keep the normal colour.
            QTest::addRow("%s, normal", desktop) << dark << 0 << -1;
        }
    }

    void digitsReadableOnTheColours()
    {
        QFETCH(bool, darkDesktop);
        QFETCH(int, typed);
        QFETCH(int, resultRows);
        const QPalette desktop = QApplication::palette();
        // The application palette is global, so the guard restores it even when a check fails and
        // returns early. Without it a dark palette would leak into every later test.
        const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        if (darkDesktop) {
            QPalette dark = desktop;
            // The dark desktop pairs light text with a dark base, the case where a light text
            // colour kept on a green or yellow box would be hard to read.
            dark.setColor(QPalette::Base, QColor(30, 30, 30));
            dark.setColor(QPalette::Text, QColor(240, 240, 240));
            dark.setColor(QPalette::Window, QColor(50, 50, 50));
            QApplication::setPalette(dark);
        }
        ProgramFixture program;
        program.start();
        type(program, QString(typed, u'x'));
        if (resultRows >= 0) {
            // ":D" background cells: 200 make 400 characters, a CR LF more makes 402.
            program.functions.grid().GridText =
                QStringList(resultRows + 1, QString(200, u'0')).join(QStringLiteral("\r\n"));
            // Positions 1 and 6 are the default picks; CalculateIt shows the seeded grid without
            // running the translator.
            program.main->CalculateIt(QStringLiteral("1"), QStringLiteral("6"));
        }
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox"}) {
            auto *box = program.find<QLineEdit>(QString::fromUtf16(name));
            const QPalette shown = box->palette();
            // Contrast is measured between the disabled text and base colours, the pair a disabled
            // box is painted with.
            const double contrast = contrastRatio(shown.color(QPalette::Disabled, QPalette::Text),
                                                  shown.color(QPalette::Disabled, QPalette::Base));
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(
                                          box->objectName(), QString::number(contrast))));
        }
    }

    void generateRefusesAnEmptyText()
    {
        ProgramFixture program;
        program.start();
        // The grid is seeded with a known value, so the later comparison proves that Go never
        // reached the translator.
        program.functions.grid().GridText = QStringLiteral("1\r\n");

        goBtn(*program.main)->click();

        QCOMPARE(program.platform.messages.size(), 1);
        const FakePlatform::Message &message = program.platform.messages.first();
        QCOMPARE(message.text,
                 QStringLiteral(
                     "Please enter something to translate, with a maximum of 50 characters."));
        QCOMPARE(message.title, QStringLiteral("Text to translate is not present"));
        QCOMPARE(message.icon, Platform::MessageIcon::Information);
        QCOMPARE(program.functions.grid().GridText, QStringLiteral("1\r\n"));
        // An empty text is refused before the picks are recorded, unlike a text the translator
        // refuses, whose picks are kept.
        QCOMPARE(program.main->CurrentBG(), QString());
        QCOMPARE(text(program, u"ResLengthBox"), QStringLiteral("0"));
    }

    void generateShowsTheResult()
    {
        ProgramFixture program;
        program.start();
        type(program, QStringLiteral("HI"));
        goBtn(*program.main)->click();

        QVERIFY(program.platform.messages.isEmpty());
        // The default picks are recorded as 1-based positions.
        QCOMPARE(program.main->CurrentBG(), QStringLiteral("1"));
        QCOMPARE(program.main->CurrentFG(), QStringLiteral("6"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("ResText"))->toPlainText(), HiResult);
        QCOMPARE(text(program, u"TxtLengthBox"), QStringLiteral("2"));
        // HIResult is 5 rows of 8 two-character cells (80 characters) plus a CR LF after each row
        // (10): 90.
        QCOMPARE(text(program, u"ResLengthBox"), QStringLiteral("90"));
        // 5 rows * 8 cells = 40 emoticons. The ":@" cells number 5 + 3 + 5 + 3 + 5 = 21, so 40 -
        // 21 = 19 are ":D".
        QCOMPARE(text(program, u"TtlEmotiUsedBox"), QStringLiteral("40"));
        QCOMPARE(text(program, u"EmotiBGUsedBox"), QStringLiteral("19"));
        QCOMPARE(text(program, u"EmotiFGUsedBox"), QStringLiteral("21"));
        QCOMPARE(text(program, u"UnRecogBox"), QStringLiteral("{none}"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("InfoBox"))->toPlainText(),
                 adviceForFit());
        // 90 characters is within 400, so the verdict is green.
        QCOMPARE(shownBackground(program.find<QLineEdit>(QStringLiteral("ResLengthBox"))), Green);
        // Generate switches nothing on or off.
        QVERIFY(transText(*program.main)->isEnabled());
        QVERIFY(goBtn(*program.main)->isEnabled());
        QVERIFY(clearBtn(*program.main)->isEnabled());
    }

    // Enter presses the focused button, as in every window of the program.
    void enterPressesTheFocusedButton()
    {
        ProgramFixture program;
        program.start();
        type(program, QStringLiteral("HI"));
        // The focus moves to Go first, so Return reaches the button rather than starting a new
        // line in the text box.
        goBtn(*program.main)->setFocus();
        QTest::keyClick(goBtn(*program.main), Qt::Key_Return);
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("ResText"))->toPlainText(), HiResult);
    }

    // The list of what cannot be drawn reads left to right in the order found, whatever it
    // holds, and its tool tip shows the whole of it.
    void unrecognisedListReadsLeftToRight_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("list");
        // The space after HI is drawable and not listed; entries follow the order typed.
        QTest::newRow("Hebrew") << QStringLiteral("HI \u05D0\u05D1!")
                                << QStringLiteral("'\u05D0', '\u05D1', '!'");
        QTest::newRow("Arabic digits")
            << QStringLiteral("\u0661\u0662A") << QStringLiteral("'\u0661', '\u0662'");
        // An override character in the list would reverse everything after it unless it is kept
        // isolated.
        QTest::newRow("a right-to-left override")
            << QStringLiteral("A\u202E!?") << QStringLiteral("'\u202E', '!', '?'");
        QTest::newRow("Latin punctuation") << QStringLiteral("A!?") << QStringLiteral("'!', '?'");
    }

    void unrecognisedListReadsLeftToRight()
    {
        QFETCH(QString, typed);
        QFETCH(QString, list);
        ProgramFixture program;
        program.start();
        generate(program, typed);
        auto *box = program.find<QLineEdit>(QStringLiteral("UnRecogBox"));

        QTextDocument tip;
        // The tool tip is HTML, so it is turned into a document to get the characters it shows.
        tip.setHtml(box->toolTip());
        QCOMPARE(withoutDirectionMarks(tip.toPlainText()), list);
        QCOMPARE(withoutDirectionMarks(box->text()), list);

        // Every separator lies to the right of the one before it.
        int previous = -1;
        for (qsizetype at = box->text().indexOf(u','); at >= 0;
             at = box->text().indexOf(u',', at + 1)) {
            box->setCursorPosition(static_cast<int>(at));
            const int x = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
            QVERIFY2(x > previous, qPrintable(QStringLiteral("%1 after %2").arg(x).arg(previous)));
            previous = x;
        }
        // Every row lists at least two entries, so at least one comma must have been measured, and
        // it lies right of the box's start.
        QVERIFY(previous > 0);
    }

    void toolTipShowsTheWholeLongList()
    {
        ProgramFixture program;
        program.start();
        // Fifty digits, the text box's maximum; every one of them is listed as unrecognised.
        const QString typed = QStringLiteral("0123456789").repeated(5);
        generate(program, typed);
        auto *box = program.find<QLineEdit>(QStringLiteral("UnRecogBox"));
        QStringList entries;
        for (const QChar c : typed)
            entries << QStringLiteral("'%1'").arg(c);
        QTextDocument tip;
        tip.setHtml(box->toolTip());
        // The tool tip holds all fifty entries in typed order, "'0', '1', …", joined by ", ".
        QCOMPARE(tip.toPlainText(), entries.join(QStringLiteral(", ")));
        // More than the box can show.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
    }

    void generateListsWhatItCannotDraw()
    {
        ProgramFixture program;
        program.start();
        generate(program, QStringLiteral("hi!?"));
        // Only the marks are listed. The result length is the same 90 as for "HI", so the marks
        // add no cells to the grid.
        QCOMPARE(text(program, u"UnRecogBox"), QStringLiteral("'!', '?'"));
        QCOMPARE(text(program, u"ResLengthBox"), QStringLiteral("90"));
    }

    void lineBreaksReachTheTranslatorAsCrLf_data()
    {
        QTest::addColumn<int>("breakKind"); // 0 Enter, 1 Shift+Enter, 2 pasted LF
        QTest::newRow("Enter") << 0;
        QTest::newRow("Shift+Enter") << 1;
        QTest::newRow("pasted line feed") << 2;
    }

    void lineBreaksReachTheTranslatorAsCrLf()
    {
        QFETCH(int, breakKind);
        ProgramFixture program;
        program.start();
        QPlainTextEdit *edit = transText(*program.main);
        type(program, QStringLiteral("HI"));
        if (breakKind == 2) {
            QApplication::clipboard()->setText(QStringLiteral("\n"));
            // Ctrl+V pastes a bare line feed from the clipboard, the break a user gets by pasting
            // from elsewhere.
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(edit, Qt::Key_Return,
                            breakKind == 1 ? Qt::ShiftModifier : Qt::NoModifier);
        }
        type(program, QStringLiteral("A"));
        // "HI" (2) + a break counted as CR LF (2) + "A" (1) = 5, whichever way the break came in.
        QCOMPARE(text(program, u"TxtLengthBox"), QStringLiteral("5"));

        goBtn(*program.main)->click();
        // One line of HI, its blank row, one line of A.
        QCOMPARE(program.functions.grid().GridHeight, 11);
        QCOMPARE(program.functions.grid().GridWidth, 8);
        // The line break reaches the translator as a break, not as a character it cannot draw.
        QVERIFY(program.functions.grid().Unrecognised.isEmpty());
    }

    void refusedTextLeavesTheResultAsItWas()
    {
        // The text box cannot hold more than the translator takes, so let the translator refuse.
        bool refuse = false;
        CustomTranslatorFixture program(
            [&refuse](const QString &text, const LayoutOptions &options, MessageGrid &grid) {
                // The grid is emptied before every call, so a refused translation leaves an empty
                // grid behind; the last check relies on this.
                grid.clear();
                return !refuse && translateText(text, options, grid);
            });
        auto *fgCombo = program.main.findChild<QComboBox *>(QStringLiteral("FGCombo"));
        auto *resText = program.main.findChild<QPlainTextEdit *>(QStringLiteral("ResText"));
        transText(program.main)->setPlainText(QStringLiteral("HI"));
        goBtn(program.main)->click();

        refuse = true;
        // Row 19 is position 20, the pick the test expects to find recorded after the refusal.
        fgCombo->setCurrentIndex(19);
        goBtn(program.main)->click();

        QCOMPARE(program.platform.messages.size(), 1);
        QCOMPARE(program.platform.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(program.platform.messages.first().icon, Platform::MessageIcon::Exclamation);
        // The previous result and its length stay on screen; only an Error message is added.
        QCOMPARE(resText->toPlainText(), HiResult);
        QCOMPARE(program.main.findChild<QLineEdit *>(QStringLiteral("ResLengthBox"))->text(),
                 QStringLiteral("90"));
        // The picks were recorded before the translation was refused.
        QCOMPARE(program.main.CurrentFG(), QStringLiteral("20"));
        QCOMPARE(program.functions.grid(), MessageGrid{});
    }

    void unexpectedFailureEndsTheProgram()
    {
        CustomTranslatorFixture program(
            [](const QString &, const LayoutOptions &, MessageGrid &) -> bool {
                // An exception that the translator does not catch.
                throw std::runtime_error("broken font");
            });
        transText(program.main)->setPlainText(QStringLiteral("HI"));
        goBtn(program.main)->click();

        QCOMPARE(program.platform.messages.size(), 1);
        QCOMPARE(program.platform.messages.first().text,
                 QStringLiteral("An unknown error occured during translation."));
        QCOMPARE(program.platform.messages.first().icon, Platform::MessageIcon::Critical);
        // The program shows a critical message and exits with a nonzero code. Nothing was
        // calculated, so the length stays 0.
        QVERIFY(program.platform.exited());
        QVERIFY(program.platform.exitCodes.first() != 0);
        QCOMPARE(program.main.findChild<QLineEdit *>(QStringLiteral("ResLengthBox"))->text(),
                 QStringLiteral("0"));
    }

    void calculateItShowsTheVerdict_data()
    {
        QTest::addColumn<int>("resultLength");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("advice");
        // An empty grid has length 0 and counts as fitting: green with the fit advice.
        QTest::newRow("empty grid") << 0 << Green << adviceForFit();
        QTest::newRow("400") << 400 << Green << adviceForFit();
        // 400 and 401 sit on the first boundary, 1100 and 1101 on the second.
        QTest::newRow("401") << 401 << Yellow << Advice::BoosterText;
        QTest::newRow("1100") << 1100 << Yellow << Advice::BoosterText;
        QTest::newRow("1101") << 1101 << Red << Advice::TooLongText;
    }

    void calculateItShowsTheVerdict()
    {
        QFETCH(int, resultLength);
        QFETCH(QColor, colour);
        QFETCH(QString, advice);

        ProgramFixture program;
        program.start();
        // Background ":D" writes two characters per cell; a closing CR makes the length odd.
        MessageGrid &grid = program.functions.grid();
        // Each background cell draws as two characters, so resultLength / 2 cells plus a possible
        // CR give the length. For 401 that is 200 cells (400 characters) + CR = 401.
        grid.GridText = QString(resultLength / 2, u'0');
        if (resultLength % 2 == 1)
            grid.GridText += u'\r';
        program.main->CalculateIt(QStringLiteral("1"), QStringLiteral("6"));

        auto *box = program.find<QLineEdit>(QStringLiteral("ResLengthBox"));
        QCOMPARE(box->text(), QString::number(resultLength));
        QCOMPARE(shownBackground(box), colour);
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("InfoBox"))->toPlainText(), advice);
        // Every cell is a background cell: 200 for a length of 401.
        QCOMPARE(text(program, u"EmotiBGUsedBox"), QString::number(resultLength / 2));
    }

    // The verdict colours as the program keeps colours: red + 256 * green + 65536 * blue.
    void verdictColoursByResultLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("colour");

        // Green (0, 255, 0) is 255 * 256 = 65280; Yellow is 255 + 65280 = 65535; Red is 255.
        QTest::newRow("400") << 400 << valueFromColour(Green);
        QTest::newRow("401") << 401 << valueFromColour(Yellow);
        QTest::newRow("1100") << 1100 << valueFromColour(Yellow);
        QTest::newRow("1101") << 1101 << valueFromColour(Red);
    }

    void verdictColoursByResultLength()
    {
        QFETCH(int, length);
        QFETCH(int, colour);

        QCOMPARE(verdictColour(fitForLength(length)), colour);
    }

    void calculateItDrawsWithThePicksItIsGiven()
    {
        ProgramFixture program;
        program.start();
        MessageGrid &grid = program.functions.grid();
        // A '0' cell draws the background pick and a '1' the foreground pick. With BG 14 and FG 12
        // the cells read ":'(" and "(6)".
        grid.GridText = QStringLiteral("01\r\n10");
        grid.Unrecognised = QStringLiteral("'#', '?");
        program.main->CalculateIt(QStringLiteral("14"), QStringLiteral("12"));

        QCOMPARE(program.main->CurrentBG(), QStringLiteral("14"));
        QCOMPARE(program.main->CurrentFG(), QStringLiteral("12"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("ResText"))->toPlainText(),
                 QStringLiteral(":'((6)\n(6):'("));
        // Two cells of 3 characters per row: 3 + 3 + CR LF (2) + 3 + 3 = 14.
        QCOMPARE(text(program, u"ResLengthBox"), QStringLiteral("14"));
        QCOMPARE(text(program, u"TtlEmotiUsedBox"), QStringLiteral("4"));
        QCOMPARE(text(program, u"EmotiFGUsedBox"), QStringLiteral("2"));
        QCOMPARE(text(program, u"EmotiBGUsedBox"), QStringLiteral("2"));
        QCOMPARE(text(program, u"UnRecogBox"), QStringLiteral("'#', '?'"));
        // The pickers show what the user chose, not the picks of the grid.
        QCOMPARE(program.find<QComboBox>(QStringLiteral("FGCombo"))->currentIndex(), 5);
    }

    void pickerChangesWaitForTheNextGenerate()
    {
        ProgramFixture program;
        program.start();
        generate(program, QStringLiteral("HI"));
        auto *resText = program.find<QPlainTextEdit>(QStringLiteral("ResText"));

        // Rows 19 and 14 are positions 20 and 15, recorded only by the next Generate.
        program.find<QComboBox>(QStringLiteral("FGCombo"))->setCurrentIndex(19);
        program.find<QComboBox>(QStringLiteral("BGCombo"))->setCurrentIndex(14);
        // Changing the picks or typing does not redraw the result.
        type(program, QStringLiteral("X"));
        QCOMPARE(resText->toPlainText(), HiResult);
        QCOMPARE(program.main->CurrentFG(), QStringLiteral("6"));
        QCOMPARE(program.main->CurrentBG(), QStringLiteral("1"));

        generate(program, QStringLiteral("HI"));
        // HI's first row ":@:D:D:@:D:@:@:@" with the new picks: "(Y)" for foreground cells, "(L)"
        // for background cells.
        QVERIFY(resText->toPlainText().startsWith(QStringLiteral("(Y)(L)(L)(Y)(L)(Y)(Y)(Y)\n")));
        QCOMPARE(program.main->CurrentFG(), QStringLiteral("20"));
        QCOMPARE(program.main->CurrentBG(), QStringLiteral("15"));
    }

    void clearResetsTheWindow_data()
    {
        QTest::addColumn<bool>("afterPreset");
        QTest::newRow("after Generate") << false;
        QTest::newRow("after a preset") << true;
    }

    void clearResetsTheWindow()
    {
        QFETCH(bool, afterPreset);
        ProgramFixture program;
        Main &main = program.start();
        // The question mark makes the unrecognised list non-empty before Clear.
        type(program, QStringLiteral("Hello?"));
        goBtn(main)->click();
        if (afterPreset) {
            // What the presets window does when it loads a preset.
            const Preset &heart = PresetTable::slot(1);
            main.ApplyPreset(heart.PresetRows, heart.PresetBG, heart.PresetFG, heart.PresetWidth,
                             heart.PresetHeight);
            // The presets window also locks the text box and Go, and leaves only Clear to unlock
            // them.
            transText(main)->setEnabled(false);
            goBtn(main)->setEnabled(false);
            clearBtn(main)->setEnabled(true);
        }
        const QString pickedBG = main.CurrentBG();
        const QString pickedFG = main.CurrentFG();

        // Clear must unlock the text box and Go again and disable itself, whichever state it
        // starts from.
        clearBtn(main)->click();

        QVERIFY(transText(main)->isEnabled());
        QVERIFY(goBtn(main)->isEnabled());
        QVERIFY(!clearBtn(main)->isEnabled());
        QCOMPARE(transText(main)->toPlainText(), QString());
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("ResText"))->toPlainText(), QString());
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox", u"TtlEmotiUsedBox",
                                     u"EmotiBGUsedBox", u"EmotiFGUsedBox"})
            QCOMPARE(text(program, name), QStringLiteral("0"));
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox"}) {
            auto *box = program.find<QLineEdit>(QString::fromUtf16(name));
            QCOMPARE(shownBackground(box), normalBoxColour());
        }
        QCOMPARE(text(program, u"UnRecogBox"), QStringLiteral("{none}"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("InfoBox"))->toPlainText(),
                 QStringLiteral("{none}"));
        // Clear empties the grid as well as the controls.
        QCOMPARE(program.functions.grid(), MessageGrid{});
        // The recorded picks survive Clear, and the picker keeps showing the default "Angry
        // smiley".
        QCOMPARE(main.CurrentBG(), pickedBG);
        QCOMPARE(main.CurrentFG(), pickedFG);
        QCOMPARE(program.find<QComboBox>(QStringLiteral("FGCombo"))->currentText(),
                 QStringLiteral("Angry smiley"));
    }

    // Clear disables itself while it has the focus; the focus goes to the text box, so the
    // user types on at once.
    void typingAfterClearGoesToTheText_data()
    {
        QTest::addColumn<bool>("afterPreset");
        QTest::newRow("after Generate") << false;
        QTest::newRow("after a preset") << true;
    }

    void typingAfterClearGoesToTheText()
    {
        QFETCH(bool, afterPreset);
        ProgramFixture program;
        Main &main = program.start();
        // Waiting until the window is active makes focus changes real; in an inactive window they
        // would not show in QApplication::focusWidget.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        type(program, QStringLiteral("HELLO"));
        goBtn(main)->click();
        if (afterPreset) {
            // The Preset button opens the presets window as a top-level widget; its Load button
            // applies a preset and brings the main window back.
            main.findChild<QPushButton *>(QStringLiteral("PresetBtn"))->click();
            auto *presets = findTopLevel<PresetFrm>();
            QVERIFY(presets != nullptr);
            presets->findChild<QPushButton *>(QStringLiteral("LoadBtn"))->click();
            QVERIFY(main.isVisible());
            // What the window manager does for the window shown again.
            main.activateWindow();
            // QTRY_COMPARE polls until the window manager has activated the window again.
            QTRY_COMPARE(QApplication::activeWindow(), &main);
        }

        // Clear gets the focus as if by Tab, and Space presses it, the keyboard route by which
        // Clear disables itself while focused.
        clearBtn(main)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(clearBtn(main), Qt::Key_Space);
        // The focus must land in the text box, not be lost with the disabled button, so the next
        // keys are typed there.
        QCOMPARE(QApplication::focusWidget(), transText(main));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("HI"));
        QCOMPARE(transText(main)->toPlainText(), QStringLiteral("HI"));
        QCOMPARE(text(program, u"TxtLengthBox"), QStringLiteral("2"));
    }

    void resultCanBeCopiedButNotEdited()
    {
        ProgramFixture program;
        program.start();
        generate(program, QStringLiteral("HI"));
        auto *resText = program.find<QPlainTextEdit>(QStringLiteral("ResText"));
        resText->setFocus();

        // Typing and Delete do nothing to a read-only result, while Ctrl+A and Ctrl+C still select
        // and copy it.
        QTest::keyClicks(resText, QStringLiteral("xyz"));
        QTest::keyClick(resText, Qt::Key_Delete);
        QTest::keyClick(resText, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(resText, Qt::Key_C, Qt::ControlModifier);

        QCOMPARE(resText->toPlainText(), HiResult);
        QVERIFY(program.find<QPlainTextEdit>(QStringLiteral("InfoBox"))->isReadOnly());
    }

    // A copy of the result is the result text exactly: its CR LF line breaks, as "Results
    // length" counts them, and plain text only, so no program can prefer another flavour.
    void copyingTheResultGivesItsPlainText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("wholeResult"); // select all, or the first two lines only

        QTest::newRow("HI, all") << QStringLiteral("HI") << true;
        QTest::newRow("two lines, all") << QStringLiteral("A\nB") << true;
        QTest::newRow("HI, first two lines") << QStringLiteral("HI") << false;
    }

    void copyingTheResultGivesItsPlainText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, wholeResult);
        ProgramFixture program;
        program.start();
        generate(program, typed);
        auto *resText = program.find<QPlainTextEdit>(QStringLiteral("ResText"));
        resText->setFocus();
        if (wholeResult) {
            QTest::keyClick(resText, Qt::Key_A, Qt::ControlModifier);
        } else {
            // Ctrl+Home goes to the start, then two Shift+Down select the first two rows with
            // their line breaks.
            QTest::keyClick(resText, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(resText, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(resText, Qt::Key_Down, Qt::ShiftModifier);
        }
        QTest::keyClick(resText, Qt::Key_C, Qt::ControlModifier);

        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied != nullptr);
        // Only text/plain is offered, so a receiving program cannot take an HTML or rich text
        // version instead.
        QCOMPARE(copied->formats(), QStringList{QStringLiteral("text/plain")});
        // The editor gives its text with LF breaks; the copy must have CR LF after every row
        // instead.
        const QStringList rows = resText->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        if (wholeResult) {
            QCOMPARE(copied->text(), rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
            // The copied length equals the Results length box, 90 for HI.
            QCOMPARE(QString::number(copied->text().size()), text(program, u"ResLengthBox"));
        } else {
            QCOMPARE(copied->text(),
                     rows.mid(0, 2).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        }
    }

    void quitEndsTheProgramAtOnce()
    {
        ProgramFixture program;
        program.start();
        program.find<QAction>(QStringLiteral("FileMenu_Quit"))->trigger();
        // Quit exits with code 0, recorded exactly once.
        QCOMPARE(program.platform.exitCodes, QList<int>{0});
    }

    // A large settings file costs one reading per step the user takes, not one per option.
    void readsTheStoredOptionsOncePerStep()
    {
        ProgramFixture program;
        // Storing a value makes sure the settings file exists, so each step has something to read.
        TemporarySettings::store(SettingsKeys::ShowLeftSpace, QStringLiteral("1"));
        // Returns how many times the settings file was read while step ran.
        const auto readsDuring = [](const std::function<void()> &step) {
            const int before = settingsFileReads();
            step();
            return settingsFileReads() - before;
        };

        // Starting, generating, previewing, sharing and opening options each read the file exactly
        // once, however many options they use.
        QCOMPARE(readsDuring([&] { program.start(); }), 1);
        QCOMPARE(readsDuring([&] { generate(program, QStringLiteral("HI")); }), 1);
        QCOMPARE(
            readsDuring([&] { program.find<QAction>(QStringLiteral("ViewMenu_Prev"))->trigger(); }),
            1);
        QCOMPARE(readsDuring(
                     [&] { program.find<QAction>(QStringLiteral("FileMenu_Share"))->trigger(); }),
                 1);
        QCOMPARE(readsDuring([&] { generate(program, QStringLiteral("HO")); }), 1);
        QCOMPARE(
            readsDuring([&] { program.find<QAction>(QStringLiteral("ViewMenu_Opt"))->trigger(); }),
            1);
        // None of these steps may show a message.
        QVERIFY(program.platform.messages.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs the test slots. The moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "tst_main.moc"
