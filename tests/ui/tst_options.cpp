/*
 * Drives the program's Options window through its own controls and checks what it shows, what it
 * stores and how the rest of the program reacts. Each test builds an OptionsFixture, which stores
 * the chosen settings, starts the program and opens the window from the View menu. The test then
 * works the pickers, check boxes and buttons. It compares what TemporarySettings holds, what the
 * FakePlatform recorded (messages, colour dialog calls, exits) and what the main window, the
 * translation grid and the preview window show afterwards. A closed window deletes itself later,
 * so settle() must run before a test expects the QPointer to be null or opens the window again.
 */
#include "emoticon.h"
#include "optionsfrm.h"
#include "previewtestsupport.h"
#include "uitestsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

using namespace SettingsKeys;

namespace
{

// The first line of every load message; tests compare the whole line, so the wording must match
// exactly.
const QString LoadError = QStringLiteral("An error was encountered while loading the settings.");
// The first line of every save message, compared exactly by the failed-save test.
const QString SaveError = QStringLiteral("An error was encountered while saving the settings.");

// The order here fixes the order of storedValues(), and so of every expected list of stored
// strings: foreground, background, left, top, line spacing, colour, extended characters. The
// colour is read back under its reading key, PrevBGColourRead.
const QStringList AllKeys = {DefFGEmoti,       DefBGEmoti,       ShowLeftSpace, ShowTopSpace,
                             SpaceBetweenLine, PrevBGColourRead, ExtendedChars};
// The keys of the check boxes, in the order checkStates shows them.
const QStringList CheckKeys = {ShowLeftSpace, ShowTopSpace, SpaceBetweenLine, ExtendedChars};

// The program with its main window on screen and an Options window opened over it.
struct OptionsFixture {
    // Owns the main window, the fake platform and the translator functions that the tests inspect.
    ProgramFixture program;
    // A QPointer, so it turns null once the closed window has deleted itself; tests read that as
    // "the window is gone".
    QPointer<OptionsFrm> window;

    // Stores the given options first, then opens the window from the View menu.
    explicit OptionsFixture(const QList<std::pair<QString, QString>> &stored = {})
    {
        // The values are written before start() and open(), so both the program's start-up and the
        // window's loading find them.
        for (const auto &[key, value] : stored)
            TemporarySettings::store(key, value);
        // Starting shows the main window; open() then replaces it on screen with the Options
        // window.
        program.start();
        open();
    }

    // Also used to reopen the window after a close, so a test can see what the next opening loads.
    void open()
    {
        // Triggering the menu action opens the window just as the user's menu choice does.
        program.find<QAction>(u"ViewMenu_Opt"_s)->trigger();
        // Null when no Options window came up; options.window is checked by tests that expect one.
        window = findTopLevel<OptionsFrm>();
    }

    // The open window; a test that expects one stops here when there is none.
    OptionsFrm &frm() const
    {
        // Read through data() once, so the null check and the returned reference come from the
        // same pointer.
        OptionsFrm *shown = window.data();
        if (shown == nullptr)
            qFatal("no Options window is open");
        return *shown;
    }

    // Looks the control up by object name among all of the window's descendants; null when no
    // child of that type has the name.
    template <typename T> T *control(const char *name) const
    {
        return frm().findChild<T *>(QString::fromLatin1(name));
    }
    // The pickers hold emoticons in catalogue order, so combo index i is catalogue position i + 1.
    QComboBox *picker(const char *name) const { return control<QComboBox>(name); }
    QCheckBox *check(const char *name) const { return control<QCheckBox>(name); }
    // Clicks a button as the user does: on its own page, brought forward first.
    void click(const char *name) const
    {
        // OK, Apply and Cancel lie on no page, so no page matches and the current tab stays as it
        // is.
        auto *button = control<QPushButton>(name);
        // Every page is checked, so a button on any of the PageCount pages gets its page brought
        // forward before the click.
        for (int page = 0; page < OptionsFrm::PageCount; ++page) {
            if (frm().OptFrame(page)->isAncestorOf(button))
                frm().OptTabs()->setCurrentIndex(page);
        }
        // click() emits the same signals as a mouse click, so the window's own handlers run.
        button->click();
    }

    // Lets a closed window finish closing (it deletes itself).
    void settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A key that was never written reads as an empty string, so the list has empty entries for
    // unsaved options.
    QStringList storedValues() const
    {
        QStringList values;
        // One entry per key of AllKeys, in that order.
        for (const QString &key : AllKeys)
            values << TemporarySettings::stored(key);
        return values;
    }
};

// The checks' states as "1" (checked), "0" (cleared) or "2" (greyed), left to right.
QString checkStates(const OptionsFixture &options)
{
    // One character per box, always four in the order of CheckKeys, so a single box's state is
    // states.at(CheckKeys.indexOf(key)).
    QString states;
    for (const char *name : {"ShowLeftCheck", "ShowTopCheck", "SpaceLineCheck", "ExtCharsCheck"}) {
        // A stored 2 loads as PartiallyChecked and shows as '2' here; the default options give
        // "0010".
        switch (options.check(name)->checkState()) {
        case Qt::Unchecked:
            states += u'0';
            break;
        case Qt::Checked:
            states += u'1';
            break;
        case Qt::PartiallyChecked:
            states += u'2';
            break;
        }
    }
    return states;
}

// extended defaults to false, so callers that pass three values also clear the extended characters
// box.
void setChecks(const OptionsFixture &options, bool left, bool top, bool space,
               bool extended = false)
{
    // setChecked gives only Checked or Unchecked, so it also clears any greyed state left by
    // loading.
    options.check("ShowLeftCheck")->setChecked(left);
    options.check("ShowTopCheck")->setChecked(top);
    options.check("SpaceLineCheck")->setChecked(space);
    options.check("ExtCharsCheck")->setChecked(extended);
}

// The widgets that Tab reaches from the focused one, once round the window.
QList<QWidget *> keyboardCycle()
{
    // The first entry is the widget that had focus when the walk began.
    QList<QWidget *> reached;
    // The 30-step limit ends the walk even if focus never comes back to a widget already reached.
    for (int step = 0; step < 30; ++step) {
        QWidget *focus = QApplication::focusWidget();
        // Stops when nothing has focus or when Tab comes back to a widget already in the list,
        // which closes the cycle.
        if (focus == nullptr || reached.contains(focus))
            break;
        reached << focus;
        // The Tab goes to the focused widget itself, so the window's own focus chain decides the
        // next stop.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return reached;
}

} // namespace

// Each private slot is one test; slots ending in _data supply rows for the slot of the same name
// through QFETCH.
class OptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnGeneralWithTheDefaultsWhenNothingIsStored()
    {
        // No stored options, so every control must show its built-in default and nothing may be
        // written.
        OptionsFixture options;
        QVERIFY(options.window);
        QVERIFY(options.frm().isVisible());
        // While the Options window is open the main window is hidden, not just covered.
        QVERIFY(!options.program.main->isVisible());
        QCOMPARE(options.frm().windowTitle(), QStringLiteral("Options"));
        // Equal minimum and maximum sizes make the 401 by 249 window impossible to resize.
        QCOMPARE(options.frm().size(), QSize(401, 249));
        QCOMPARE(options.frm().minimumSize(), options.frm().maximumSize());
        QVERIFY(!options.frm().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!options.frm().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Compares frame centres, since the frame is added only once the window is on screen.
        const QPoint offCentre =
            options.frm().frameGeometry().center() - options.program.main->frameGeometry().center();
        // Centred on the main window, give or take the frame added when it is shown.
        QVERIFY(qAbs(offCentre.x()) <= 8 && qAbs(offCentre.y()) <= 8);

        QCOMPARE(options.frm().OptTabs()->currentIndex(), 0);
        // The default foreground is catalogue position 6 and the default background position 1, as
        // the repaired values further down also show.
        QCOMPARE(options.picker("FGCombo")->currentText(), QStringLiteral("Angry smiley"));
        QCOMPARE(options.picker("BGCombo")->currentText(), QStringLiteral("Open-mouthed smiley"));
        // Only the line spacing box starts checked.
        QCOMPARE(checkStates(options), QStringLiteral("0010"));
        QCOMPARE(options.frm().swatchColour(), QColor(Qt::white));
        QCOMPARE(options.program.platform.messages.size(), 0);
        // Opening alone writes no key.
        QCOMPARE(options.storedValues(), QStringList(AllKeys.size(), QString()));
    }

    void pickersListTheCatalogueWithPictures()
    {
        OptionsFixture options;
        for (const char *name : {"FGCombo", "BGCombo"}) {
            QComboBox *picker = options.picker(name);
            // Both pickers list the whole catalogue, with no extra or missing entries.
            QCOMPARE(picker->count(), EmoticonCatalogue::Count);
            for (int position = 1; position <= EmoticonCatalogue::Count; ++position) {
                // Catalogue positions start at 1 and combo rows at 0, hence position - 1.
                QCOMPARE(picker->itemText(position - 1), EmoticonCatalogue::at(position).name);
                QVERIFY(!picker->itemIcon(position - 1).isNull());
            }
            // The pictures show at 19 by 19 pixels.
            QCOMPARE(picker->iconSize(), QSize(19, 19));
        }
    }

    void loadsTheStoredOptions()
    {
        // " 3" shows that a leading blank is accepted; ShowTopSpace "2" loads as a greyed box, so
        // the states read "1201".
        OptionsFixture options({{DefFGEmoti, QStringLiteral("20")},
                                {DefBGEmoti, QStringLiteral(" 3")},
                                {ShowLeftSpace, QStringLiteral("1")},
                                {ShowTopSpace, QStringLiteral("2")},
                                {SpaceBetweenLine, QStringLiteral("0")},
                                {ExtendedChars, QStringLiteral("1")},
                                // Written under one spelling, read under another.
                                {QStringLiteral("PREV_BGCOLOUR"), QStringLiteral("255")}});
        // Checked first, so a window that failed to open stops the test here and not inside frm().
        QVERIFY(options.window);
        QCOMPARE(options.picker("FGCombo")->currentText(), QStringLiteral("Thumbs up"));
        QCOMPARE(options.picker("BGCombo")->currentText(), QStringLiteral("Hot smiley"));
        QCOMPARE(checkStates(options), QStringLiteral("1201"));
        // 255 in the stored form is pure red, read from the key spelt in capitals, so the stored
        // name is matched without regard to case.
        QCOMPARE(options.frm().swatchColour(), QColor(255, 0, 0));
        // None of these values is out of range, so no message appears.
        QCOMPARE(options.program.platform.messages.size(), 0);
    }

    // A greyed box (a stored 2) saves as cleared, and the user's click leaves the grey state.
    void greyedCheckBoxSavesAsClearedAndTogglesNormally()
    {
        // A stored 2 is the only way a box becomes greyed.
        OptionsFixture options({{ShowLeftSpace, QStringLiteral("2")}});
        QCheckBox *box = options.check("ShowLeftCheck");
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
        // Apply stores the greyed box as "0", not as "2".
        options.click("ApllyBtn");
        QCOMPARE(TemporarySettings::stored(ShowLeftSpace), QStringLiteral("0"));

        // Page 2 is Text Options, where the box lives, brought forward as a user would.
        options.frm().OptTabs()->setCurrentIndex(2);
        // From greyed, a click checks the box and later clicks only toggle, so the user can never
        // return it to grey.
        for (Qt::CheckState expected : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
            box->click();
            QCOMPARE(box->checkState(), expected);
        }
    }

    // Captions and tips are compared in tab order, one pair per page.
    void tabsHaveTheirCaptionsAndToolTips()
    {
        OptionsFixture options;
        const QTabWidget *tabs = options.frm().OptTabs();
        const QStringList captions = {u"General"_s, u"Presets"_s, u"Text Options"_s,
                                      u"Preview Options"_s, u"Lettering"_s};
        const QStringList tips = {u"Basic options."_s, u"Preset Mosaigram options"_s,
                                  u"Mosaigram text options."_s,
                                  u"Options related to the preview window."_s,
                                  u"Block letters or letters from a font."_s};
        // One tab per page, so the loop covers every page.
        QCOMPARE(tabs->count(), OptionsFrm::PageCount);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QCOMPARE(tabs->tabText(tab), captions.at(tab));
            QCOMPARE(tabs->tabToolTip(tab), tips.at(tab));
        }
    }

    // Each row names the controls Tab reaches on that page, in order, between the tab bar and the
    // three window buttons.
    void onlyTheSelectedPageIsShownAndReachable_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("reachable");
        QTest::newRow("General") << 0 << QStringList{u"FGCombo"_s, u"BGCombo"_s, u"GenDefBtn"_s};
        // The Presets page has nothing that takes focus.
        QTest::newRow("Presets") << 1 << QStringList{};
        QTest::newRow("Text Options")
            << 2
            << QStringList{u"ShowLeftCheck"_s, u"ShowTopCheck"_s, u"SpaceLineCheck"_s,
                           u"ExtCharsCheck"_s, u"TxtOptDefBtn"_s};
        // The colour swatch itself takes no focus; only its button and the restore button do.
        QTest::newRow("Preview Options") << 3 << QStringList{u"ColorBtn"_s, u"PrevDefBtn"_s};
        // The font's controls wait for "Letters from a font"; the radio buttons are one stop.
        QTest::newRow("Lettering") << 4 << QStringList{u"BlockLettersRadio"_s, u"LetDefBtn"_s};
    }

    // Checks both that only the chosen page is visible and enabled, and that Tab visits only its
    // controls.
    void onlyTheSelectedPageIsShownAndReachable()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, reachable);
        OptionsFixture options;
        // Waits until the window is active, since focus and key clicks do nothing in an inactive
        // window.
        QVERIFY(QTest::qWaitForWindowActive(options.window));
        QTabWidget *tabs = options.frm().OptTabs();
        tabs->setCurrentIndex(tab);

        // Every page sits in the same rectangle, so only visibility and enabled state tell them
        // apart.
        for (int page = 0; page < OptionsFrm::PageCount; ++page) {
            QCOMPARE(options.frm().OptFrame(page)->isVisible(), page == tab);
            // Hidden pages are also disabled, which keeps their controls out of the Tab cycle.
            QCOMPARE(options.frm().OptFrame(page)->isEnabled(), page == tab);
            QCOMPARE(options.frm().OptFrame(page)->geometry(), QRect(16, 32, 369, 169));
        }

        // The walk starts from the tab bar, which must come first in the cycle.
        tabs->tabBar()->setFocus();
        const QList<QWidget *> cycle = keyboardCycle();
        QVERIFY(!cycle.isEmpty());
        QCOMPARE(cycle.first(), tabs->tabBar());
        QStringList reached;
        // The tab bar is dropped; the rest is compared by object name.
        for (QWidget *widget : cycle.mid(1))
            reached << widget->objectName();
        // The window buttons always close the cycle in this order, whatever page is shown.
        const QStringList buttons = {u"CancelBtn"_s, u"ApllyBtn"_s, u"OKBtn"_s};
        QCOMPARE(reached, reachable + buttons);
    }

    // No button is the default or the cancel button: Enter and Esc neither save nor close.
    void enterAndEscapeDoNothing()
    {
        // With no default button Return triggers nothing, and with no cancel button Escape does
        // not close.
        OptionsFixture options;
        QVERIFY(QTest::qWaitForWindowActive(options.window));
        // Focus is put on a picker first, so the keys reach the window through an ordinary
        // control.
        options.picker("FGCombo")->setFocus();
        QTest::keyClick(options.window, Qt::Key_Return);
        QTest::keyClick(options.window, Qt::Key_Escape);
        QVERIFY(options.frm().isVisible());
        // Nothing was stored, so neither key saved.
        QCOMPARE(options.storedValues(), QStringList(AllKeys.size(), QString()));
    }

    // Walks every page, because size hints are only checked on visible widgets.
    void captionsFitTheirControls()
    {
        OptionsFixture options;
        for (int page = 0; page < OptionsFrm::PageCount; ++page) {
            options.frm().OptTabs()->setCurrentIndex(page);
            for (QLabel *label : options.frm().findChildren<QLabel *>()) {
                // Labels on other pages are hidden and are skipped; each is checked when its page
                // comes forward.
                if (!label->isVisible())
                    continue;
                // The label's object name is the failure text, to show which caption overflows.
                QVERIFY2(label->sizeHint().width() <= label->width() &&
                             label->sizeHint().height() <= label->height(),
                         qPrintable(label->objectName()));
            }
            for (QCheckBox *box : options.frm().findChildren<QCheckBox *>()) {
                // Only the width of a check box is compared, against its own size hint.
                if (box->isVisible())
                    QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
            }
        }
        // Buttons on every page are checked after the loop, visible or not, by text width plus the
        // style's margin on each side.
        for (QPushButton *button : options.frm().findChildren<QPushButton *>()) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin <=
                         button->width(),
                     qPrintable(button->text()));
        }
        // Every emoticon name shows whole between its picture and the arrow.
        for (const char *name : {"FGCombo", "BGCombo"}) {
            QComboBox *picker = options.picker(name);
            // The option is filled from the picker so that the style computes the edit field as it
            // will be drawn.
            QStyleOptionComboBox frame;
            frame.initFrom(picker);
            frame.subControls = QStyle::SC_All;
            const QRect field = picker->style()->subControlRect(
                QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, picker);
            // Room for the name is the edit field minus the picture and a 4-pixel gap beside it.
            const int room = field.width() - picker->iconSize().width() - 4;
            for (int item = 0; item < picker->count(); ++item) {
                QVERIFY2(picker->fontMetrics().horizontalAdvance(picker->itemText(item)) <= room,
                         qPrintable(picker->itemText(item)));
            }
        }
        // The four tabs fit the strip without scroll buttons.
        const QTabBar *bar = options.frm().OptTabs()->tabBar();
        // The last tab's right edge must lie inside the tab widget, so no scroll buttons are
        // needed.
        QVERIFY(bar->tabRect(bar->count() - 1).right() < options.frm().OptTabs()->width());
    }

    // Each row sets every control and lists the strings OK must store, in AllKeys order.
    void savesTheExactStoredForms_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("foreground");
        QTest::addColumn<int>("background");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("expected"); // in the order of AllKeys

        // The colour is stored as red + 256 x green + 65536 x blue, so white is 255 + 65280 +
        // 16711680 = 16777215.
        QTest::newRow("white, all checked")
            << QColor(Qt::white) << 20 << 1 << true
            << QStringList{u"20"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"16777215"_s, u"1"_s};
        // Cleared boxes store "0" and black stores "0".
        QTest::newRow("black, all cleared")
            << QColor(Qt::black) << 6 << 19 << false
            << QStringList{u"6"_s, u"19"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
        // Pure red is 255 in this form, so red sits in the lowest byte.
        QTest::newRow("pure red") << QColor(255, 0, 0) << 1 << 20 << true
                                  << QStringList{u"1"_s, u"20"_s,  u"1"_s, u"1"_s,
                                                 u"1"_s, u"255"_s, u"1"_s};
        // (1, 2, 3) gives 1 + 2 x 256 + 3 x 65536 = 1 + 512 + 196608 = 197121.
        QTest::newRow("mixed colour")
            << QColor(1, 2, 3) << 15 << 8 << false
            << QStringList{u"15"_s, u"8"_s, u"0"_s, u"0"_s, u"0"_s, u"197121"_s, u"0"_s};
    }

    void savesTheExactStoredForms()
    {
        QFETCH(QColor, colour);
        QFETCH(int, foreground);
        QFETCH(int, background);
        QFETCH(bool, checked);
        QFETCH(QStringList, expected);
        OptionsFixture options;
        // The fake colour dialog returns nextColour when the button opens it.
        options.program.platform.nextColour = colour;
        options.click("ColorBtn");
        // Catalogue positions become combo rows by subtracting 1.
        options.picker("FGCombo")->setCurrentIndex(foreground - 1);
        options.picker("BGCombo")->setCurrentIndex(background - 1);
        // All four boxes get the same state, which is why every expected list has the same value
        // in the three check columns and the last.
        setChecks(options, checked, checked, checked, checked);

        // OK saves and closes in one click.
        options.click("OKBtn");
        QCOMPARE(options.storedValues(), expected);
        // The window is either already deleted or at least hidden once OK returns.
        QVERIFY(!options.window || !options.frm().isVisible());
        // Closing brings the main window back on screen.
        QVERIFY(options.program.main->isVisible());
    }

    // The colour is written as "Prev_BgColour"; readers ask for "Prev_BGColour".
    void colourIsWrittenUnderItsOwnSpelling()
    {
        // Apply with the defaults writes every key, which puts the colour key in the file.
        OptionsFixture options;
        options.click("ApllyBtn");
        // The file is read here directly as INI, not through TemporarySettings, to see the key
        // spelling exactly as written.
        QSettings file(settingsFilePath(Application), QSettings::IniFormat);
        // No key lies outside a group.
        QVERIFY(file.childKeys().isEmpty());
        // Every option sits under the Section group.
        file.beginGroup(Section);
        QVERIFY(file.childKeys().contains(QStringLiteral("Prev_BgColour")));
    }

    // Apply must save like OK but leave the window open and the main window hidden.
    void applySavesAndKeepsTheWindowOpen()
    {
        OptionsFixture options;
        setChecks(options, true, true, false);
        // Row 9 is catalogue position 10, which is stored as "10".
        options.picker("BGCombo")->setCurrentIndex(9);
        options.click("ApllyBtn");
        QVERIFY(options.frm().isVisible());
        QVERIFY(!options.program.main->isVisible());
        // Apply does not reload or reset the controls; they still show what the user set.
        QCOMPARE(checkStates(options), QStringLiteral("1100"));
        QCOMPARE(TemporarySettings::stored(ShowTopSpace), QStringLiteral("1"));

        // Cancel afterwards undoes nothing: the next opening shows what was applied.
        setChecks(options, false, false, false);
        // These changes are made after Apply and are then cancelled, so they must not reach the
        // store.
        options.click("CancelBtn");
        options.settle();
        // Cancel closes the window, and it has deleted itself once settled.
        QVERIFY(!options.window);
        // Apply wrote all seven keys, including the unchanged defaults (foreground 6, white
        // 16777215).
        QCOMPARE(options.storedValues(),
                 (QStringList{u"6"_s, u"10"_s, u"1"_s, u"1"_s, u"0"_s, u"16777215"_s, u"0"_s}));
        // Reopening loads from the store, so it shows the applied options, not the cancelled ones.
        options.open();
        QCOMPARE(checkStates(options), QStringLiteral("1100"));
        QCOMPARE(options.picker("BGCombo")->currentIndex(), 9);
    }

    // Both ways of closing without saving must behave the same.
    void closingWithoutSavingDropsTheChanges_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }

    void closingWithoutSavingDropsTheChanges()
    {
        QFETCH(bool, byCloseBox);
        // Only ShowTopSpace is stored, so every other key must stay unwritten after the close.
        OptionsFixture options({{ShowTopSpace, QStringLiteral("1")}});
        // Changes to all four boxes, a picker and the colour, none of them saved.
        setChecks(options, true, false, false, true);
        options.picker("FGCombo")->setCurrentIndex(0);
        options.program.platform.nextColour = QColor(Qt::blue);
        options.click("ColorBtn");

        if (byCloseBox)
            options.frm().close();
        else
            options.click("CancelBtn");
        options.settle();
        QVERIFY(!options.window);
        // Only the one key stored before opening is present; nothing else was written.
        QCOMPARE(options.storedValues(), (QStringList{QString(), QString(), QString(), u"1"_s,
                                                      QString(), QString(), QString()}));

        options.open();
        // "0110" is the stored top margin plus the default line spacing; the cancelled changes
        // left no trace.
        QCOMPARE(checkStates(options), QStringLiteral("0110"));
        QCOMPARE(options.picker("FGCombo")->currentText(), QStringLiteral("Angry smiley"));
        // The blue picked before closing was dropped as well.
        QCOMPARE(options.frm().swatchColour(), QColor(Qt::white));
    }

    // An empty name stands for the window's close box.
    void closingBringsTheMainWindowBackWithTheFocus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << u"OKBtn"_s;
        QTest::newRow("Cancel") << u"CancelBtn"_s;
        QTest::newRow("close box") << u""_s;
    }

    void closingBringsTheMainWindowBackWithTheFocus()
    {
        QFETCH(QString, how);
        OptionsFixture options;
        // Waits until the window is active, so the test can then see activation pass back to the
        // main window.
        QVERIFY(QTest::qWaitForWindowActive(options.window));
        // While the Options window is open the main window is hidden.
        QVERIFY(!options.program.main->isVisible());
        if (how.isEmpty())
            options.frm().close();
        else
            options.click(qPrintable(how));
        // Lets the window's deferred deletion run, so the QPointer below can turn null.
        options.settle();
        QVERIFY(!options.window);
        QVERIFY(options.program.main->isVisible());
        // The main window becomes the active window again after each way of closing.
        QVERIFY(QTest::qWaitForWindowActive(options.program.main.get()));
    }

    // New defaults wait for the next start; new layout options for the next translation.
    void savedOptionsTakeEffectWhereTheyAreNextRead()
    {
        // The window is closed at once so that a first translation is made with the default
        // options.
        OptionsFixture options;
        options.click("CancelBtn");
        options.settle();
        Main &main = *options.program.main;
        QVERIFY(main.isVisible());
        transText(main)->setPlainText(u"I"_s);
        // Runs a translation of "I" with the default margins and spacing.
        goBtn(main)->click();
        // The width with the defaults: no left margin, no top margin, line spacing on.
        const int plainWidth = options.program.functions.grid().GridWidth;

        options.open();
        QVERIFY(options.window);
        // Rows 19 and 17 are catalogue positions 20 and 18, Thumbs up and Sun.
        options.picker("FGCombo")->setCurrentIndex(19);
        options.picker("BGCombo")->setCurrentIndex(17);
        // Against the defaults only the left margin changes, since top stays off and line spacing
        // stays on.
        setChecks(options, true, false, true);
        options.click("OKBtn");
        options.settle();
        // The main window's pickers keep their values; the saved defaults are not pushed to them
        // on OK.
        QCOMPARE(options.program.find<QComboBox>(u"FGCombo"_s)->currentText(),
                 QStringLiteral("Angry smiley"));
        QCOMPARE(options.program.find<QComboBox>(u"BGCombo"_s)->currentText(),
                 QStringLiteral("Open-mouthed smiley"));

        goBtn(main)->click();
        // The next translation reads the new options, and the left margin alone adds 2 to the grid
        // width.
        QCOMPARE(options.program.functions.grid().GridWidth, plainWidth + 2);

        // Starting the program again makes the main window read the saved defaults.
        options.program.start();
        QCOMPARE(options.program.find<QComboBox>(u"FGCombo"_s)->currentText(),
                 QStringLiteral("Thumbs up"));
        QCOMPARE(options.program.find<QComboBox>(u"BGCombo"_s)->currentText(),
                 QStringLiteral("Sun"));
    }

    // The new check box turns digits and signs on for the main window's next translation.
    void extendedCharactersTakeEffectAtTheNextTranslation()
    {
        // Closed first so that the translation without extended characters uses the defaults.
        OptionsFixture options;
        options.click("CancelBtn");
        options.settle();
        Main &main = *options.program.main;
        // This box lists characters the translation did not draw.
        auto *unrecognised = options.program.find<QLineEdit>(u"UnRecogBox"_s);
        transText(main)->setPlainText(u"GG!"_s);
        goBtn(main)->click();
        // With extended characters off, "!" is left undrawn and is listed here.
        QVERIFY(unrecognised->text() != u"{none}"_s);
        // The width with letters alone, for the comparison after the option is turned on.
        const int lettersOnly = options.program.functions.grid().GridWidth;

        options.open();
        options.frm().OptTabs()->setCurrentIndex(2);
        // Page 2 must be current for the click, since the box is on Text Options.
        options.check("ExtCharsCheck")->click();
        QCOMPARE(options.check("ExtCharsCheck")->text(), u"Draw digits and punctuation too."_s);
        QCOMPARE(options.check("ExtCharsCheck")->geometry(), QRect(8, 88, 353, 17));
        // OK stores "1" for the box.
        options.click("OKBtn");
        options.settle();
        QCOMPARE(TemporarySettings::stored(ExtendedChars), u"1"_s);
        goBtn(main)->click();
        // "{none}" means every character of "GG!" was drawn this time.
        QCOMPARE(unrecognised->text(), u"{none}"_s);
        // The "!" now takes columns of its own, so the grid grows.
        QVERIFY(options.program.functions.grid().GridWidth > lettersOnly);
    }

    // In both rows the preview is open while the options are saved.
    void savingRecoloursAnOpenPreviewAtOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Apply, then Cancel") << u"ApllyBtn"_s;
        QTest::newRow("OK") << u"OKBtn"_s;
    }

    void savingRecoloursAnOpenPreviewAtOnce()
    {
        QFETCH(QString, button);
        OptionsFixture options;
        // Closed first so that a translation and a preview can be made from the main window.
        options.click("CancelBtn");
        options.settle();
        Main &main = *options.program.main;
        transText(main)->setPlainText(u"I"_s);
        goBtn(main)->click();
        // Opens the preview window from the View menu for the translated "I".
        options.program.find<QAction>(u"ViewMenu_Prev"_s)->trigger();
        // A QPointer, so a deleted preview would show up as null in the checks below.
        QPointer<PrevFrm> preview = main.previewWindow();
        QVERIFY(preview);
        const QStringList pictures = shownCells(*preview, 1, 6);
        // The preview must show real pictures, so the later comparison can prove they survive the
        // recolouring.
        QVERIFY(pictures != emptyCells());

        options.open();
        // The chosen colour differs from white, so the change shows.
        const QColor chosen(0, 128, 255);
        options.program.platform.nextColour = chosen;
        options.click("ColorBtn");
        // Only picking a colour leaves the open preview white; saving is what recolours it.
        QVERIFY(previewColouredWith(*preview, Qt::white));
        options.click(qPrintable(button));
        // Apply and OK each recolour the open preview at once.
        QVERIFY(previewColouredWith(*preview, chosen));
        // Recolouring changes the background only; the shown pictures stay the same.
        QCOMPARE(shownCells(*preview, 1, 6), pictures);

        // After Apply the window is still open and is closed here; after OK it is already closing.
        if (options.window)
            options.click("CancelBtn");
        options.settle();
        // Closing the Options window leaves the preview open and in the saved colour.
        QVERIFY(preview && preview->isVisible());
        QVERIFY(previewColouredWith(*preview, chosen));
        // The main window still marks the preview as shown.
        QVERIFY(main.previewChecked());
    }

    void aClosedPreviewOpensInTheSavedColour()
    {
        OptionsFixture options;
        const QColor chosen(200, 0, 100);
        options.program.platform.nextColour = chosen;
        options.click("ColorBtn");
        // OK saves the chosen colour while no preview exists.
        options.click("OKBtn");
        options.settle();
        // No preview window is made by saving alone.
        QCOMPARE(options.program.main->previewWindow(), nullptr);

        options.program.find<QAction>(u"ViewMenu_Prev"_s)->trigger();
        const PrevFrm *preview = options.program.main->previewWindow();
        QVERIFY(preview != nullptr);
        // A preview opened later takes the saved colour.
        QVERIFY(previewColouredWith(*preview, chosen));
    }

    // Each row is a restore button and what all the controls show after it, with the stored
    // options below loaded first.
    void restoreDefaultsTouchesOnlyItsOwnPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<QColor>("colour");
        // General restores only the pickers; the boxes keep "1101" and the swatch keeps blue.
        QTest::newRow("General") << u"GenDefBtn"_s << u"Angry smiley"_s << u"Open-mouthed smiley"_s
                                 << u"1101"_s << QColor(0, 0, 255);
        // Text Options restores only the boxes, to "0010".
        QTest::newRow("Text Options")
            << u"TxtOptDefBtn"_s << u"Thumbs up"_s << u"Sun"_s << u"0010"_s << QColor(0, 0, 255);
        // Preview Options restores only the swatch, to white.
        QTest::newRow("Preview Options")
            << u"PrevDefBtn"_s << u"Thumbs up"_s << u"Sun"_s << u"1101"_s << QColor(Qt::white);
    }

    void restoreDefaultsTouchesOnlyItsOwnPage()
    {
        QFETCH(QString, button);
        QFETCH(QString, foreground);
        QFETCH(QString, background);
        QFETCH(QString, checks);
        QFETCH(QColor, colour);
        // All seven keys are stored away from their defaults; 16711680 is 255 x 65536, pure blue.
        const QList<std::pair<QString, QString>> stored = {
            {DefFGEmoti, u"20"_s},      {DefBGEmoti, u"18"_s},
            {ShowLeftSpace, u"1"_s},    {ShowTopSpace, u"1"_s},
            {SpaceBetweenLine, u"0"_s}, {PrevBgColourWritten, u"16711680"_s},
            {ExtendedChars, u"1"_s}};
        OptionsFixture options(stored);
        // Taken after opening, so it is the store as loaded.
        const QStringList before = options.storedValues();

        // Clicking brings the button's page forward first.
        options.click(qPrintable(button));
        QCOMPARE(options.picker("FGCombo")->currentText(), foreground);
        QCOMPARE(options.picker("BGCombo")->currentText(), background);
        QCOMPARE(checkStates(options), checks);
        QCOMPARE(options.frm().swatchColour(), colour);
        // Restoring defaults changes the controls only and writes nothing.
        QCOMPARE(options.storedValues(), before);
    }

    void colourDialogStartsOnTheSwatchAndCancelKeepsIt()
    {
        // 32768 is 128 x 256, so the swatch loads as (0, 128, 0).
        OptionsFixture options({{PrevBgColourWritten, QStringLiteral("32768")}});
        FakePlatform &platform = options.program.platform;
        // nextColour is not set yet, so the fake dialog ends cancelled.
        options.click("ColorBtn"); // cancelled
        // One dialog was shown, with this title.
        QCOMPARE(platform.colourDialogTitles, QStringList{u"Select Colour..."_s});
        // The dialog opens on the swatch's current colour.
        QCOMPARE(platform.colourDialogInitial, QList<QColor>{QColor(0, 128, 0)});
        // A cancelled dialog leaves the swatch as it was.
        QCOMPARE(options.frm().swatchColour(), QColor(0, 128, 0));
        QCOMPARE(platform.messages.size(), 0);

        platform.nextColour = QColor(10, 20, 30);
        options.click("ColorBtn");
        // A colour picked in the dialog goes straight to the swatch.
        QCOMPARE(options.frm().swatchColour(), QColor(10, 20, 30));
        // Picking writes nothing; the store still holds the loaded value.
        QCOMPARE(TemporarySettings::stored(PrevBGColourRead), QStringLiteral("32768"));
    }

    // Each row stores one value that loads without a message, and gives what its control shows.
    void storedValuesThatFitTheirControls_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // 65280.4 rounds to 65280 = 255 x 256, pure green.
        QTest::newRow("colour") << PrevBGColourRead << u"65280.4"_s << u"#00ff00"_s;
        // Numbers that fit 32 bits but are no colour show white, as the preview shows them.
        QTest::newRow("largest 32-bit number")
            << PrevBGColourRead << u"2147483647"_s << u"#ffffff"_s;
        QTest::newRow("smallest 32-bit number")
            << PrevBGColourRead << u"-2147483648"_s << u"#ffffff"_s;
        // One past 16777215 is in 32-bit range, so it loads but shows white.
        QTest::newRow("just beyond white") << PrevBGColourRead << u"16777216"_s << u"#ffffff"_s;
        // Rounds to 2147483647, which is in range, so it shows white rather than raising a
        // message.
        QTest::newRow("colour rounding into range")
            << PrevBGColourRead << u"2147483647.4"_s << u"#ffffff"_s;
        // Text that is no number loads without a message and shows black.
        QTest::newRow("colour as text") << PrevBGColourRead << u"white"_s << u"#000000"_s;
        QTest::newRow("check box rounded to 1") << ShowLeftSpace << u"1.4"_s << u"1"_s;
        // 0.5 rounds to the even 0, so the box is cleared.
        QTest::newRow("check box half rounds to even") << ShowTopSpace << u"0.5"_s << u"0"_s;
        QTest::newRow("check box greyed") << SpaceBetweenLine << u"2"_s << u"2"_s;
        // Leading blanks are accepted for the check boxes too.
        QTest::newRow("extended characters on") << ExtendedChars << u" 1"_s << u"1"_s;
        QTest::newRow("extended characters rounded to 0") << ExtendedChars << u"0.4"_s << u"0"_s;
        // The number at the start is taken and the rest ignored: 7 is Embarrassed smiley.
        QTest::newRow("emoticon with trailing text")
            << DefFGEmoti << u"7 smileys"_s << u"Embarrassed smiley"_s;
        // Blanks before the number are skipped: 20 is Thumbs up.
        QTest::newRow("emoticon after blanks") << DefBGEmoti << u"  20"_s << u"Thumbs up"_s;
    }

    void storedValuesThatFitTheirControls()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        // Only the key under test is stored; the rest load their defaults.
        OptionsFixture options({{key, value}});
        QVERIFY(options.window);
        // A value that fits its control raises no message.
        QCOMPARE(options.program.platform.messages.size(), 0);
        // The program does not exit on it either.
        QVERIFY(!options.program.platform.exited());

        // The key decides which control to read; any other key is a check box, found through
        // CheckKeys.
        if (key == PrevBGColourRead)
            QCOMPARE(options.frm().swatchColour().name(), shown);
        else if (key == DefFGEmoti)
            QCOMPARE(options.picker("FGCombo")->currentText(), shown);
        else if (key == DefBGEmoti)
            QCOMPARE(options.picker("BGCombo")->currentText(), shown);
        else
            QCOMPARE(checkStates(options).at(CheckKeys.indexOf(key)), shown.at(0));
    }

    // A stored value that does not fit its control is named, its default shown in its place
    // and the rest loaded; the window opens, and Apply writes a value that fits.
    void storedValuesThatDoNotFitShowTheirDefault_data()
    {
        // The message names the key, and Apply writes the repaired value under it.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The message names the colour by its written spelling, although the value was stored
        // under the read key.
        QTest::addColumn<QString>("named"); // the key as the message names it
        QTest::addColumn<QString>("repaired");
        // A check box holds only 0, 1 or 2, so 5 is out of range and Apply writes the default 0.
        QTest::newRow("margin 5") << ShowLeftSpace << u"5"_s << ShowLeftSpace << u"0"_s;
        QTest::newRow("margin -1") << ShowTopSpace << u"-1"_s << ShowTopSpace << u"0"_s;
        // The line spacing default is 1, so that is what Apply writes.
        QTest::newRow("space 3") << SpaceBetweenLine << u"3"_s << SpaceBetweenLine << u"1"_s;
        QTest::newRow("extended 5") << ExtendedChars << u"5"_s << ExtendedChars << u"0"_s;
        // 65537 is not wrapped into 16 bits, where it would read as 1; it is rejected.
        QTest::newRow("check box beyond 16 bits")
            << ShowLeftSpace << u"65537"_s << ShowLeftSpace << u"0"_s;
        // 2.5000001 rounds to 3, which is outside 0 to 2.
        QTest::newRow("check box rounded to 3")
            << ShowLeftSpace << u"2.5000001"_s << ShowLeftSpace << u"0"_s;
        // Catalogue positions run from 1 to 20, so 0 and 21 fall back to the foreground default 6.
        QTest::newRow("foreground 0") << DefFGEmoti << u"0"_s << DefFGEmoti << u"6"_s;
        QTest::newRow("foreground 21") << DefFGEmoti << u"21"_s << DefFGEmoti << u"6"_s;
        QTest::newRow("background as text") << DefBGEmoti << u"abc"_s << DefBGEmoti << u"1"_s;
        // An empty value is rejected like text, unlike the colour, where text shows black.
        QTest::newRow("background empty") << DefBGEmoti << u""_s << DefBGEmoti << u"1"_s;
        // One past the largest 32-bit number is rejected and Apply writes white, 16777215.
        QTest::newRow("colour beyond 32 bits")
            << PrevBGColourRead << u"2147483648"_s << PrevBgColourWritten << u"16777215"_s;
        QTest::newRow("colour below 32 bits")
            << PrevBGColourRead << u"-2147483649"_s << PrevBgColourWritten << u"16777215"_s;
        // A number too large for a double is rejected in the same way.
        QTest::newRow("colour overflowing")
            << PrevBGColourRead << u"1e400"_s << PrevBgColourWritten << u"16777215"_s;
    }

    void storedValuesThatDoNotFitShowTheirDefault()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, named);
        QFETCH(QString, repaired);
        // Every other option is stored away from its default, to be seen loaded.
        QList<std::pair<QString, QString>> stored = {
            {DefFGEmoti, u"20"_s},  {DefBGEmoti, u"18"_s},      {ShowLeftSpace, u"1"_s},
            {ShowTopSpace, u"1"_s}, {SpaceBetweenLine, u"0"_s}, {PrevBGColourRead, u"255"_s},
            {ExtendedChars, u"1"_s}};
        // Only the key under test gets the value that does not fit; the other six keep their
        // loaded values.
        for (auto &[storedKey, storedValue] : stored) {
            if (storedKey == key)
                storedValue = value;
        }
        // The window opens despite the bad value.
        OptionsFixture options(stored);
        const FakePlatform &platform = options.program.platform;
        QVERIFY(options.window);
        QVERIFY(options.frm().isVisible());
        // The main window stays hidden as usual, so the bad value does not stop the opening.
        QVERIFY(!options.program.main->isVisible());
        QVERIFY(!platform.exited());
        // Exactly one message, for the one bad value.
        QCOMPARE(platform.messages.size(), 1);
        // The message is the load header, then one line naming the key, its value and the settings
        // file path.
        QCOMPARE(platform.messages.first().text,
                 LoadError + u"\n"_s + named + u" holds \""_s + value + u"\" in "_s +
                     settingsFilePath(Application) + u"; its default is shown instead."_s);
        QCOMPARE(platform.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(platform.messages.first().icon, Platform::MessageIcon::Critical);

        // The loaded non-defaults: 20 Thumbs up, 18 Sun, "1101", 255 red.
        QStringList expected = {u"Thumbs up"_s, u"Sun"_s, u"1101"_s, QColor(255, 0, 0).name()};
        // Only the control of the bad key shows its default instead.
        if (key == DefFGEmoti)
            expected[0] = u"Angry smiley"_s;
        else if (key == DefBGEmoti)
            expected[1] = u"Open-mouthed smiley"_s;
        else if (key == PrevBGColourRead)
            expected[3] = QColor(Qt::white).name();
        else
            expected[2][CheckKeys.indexOf(key)] = repaired.at(0);
        // Read in the same layout as expected, so one comparison covers all four controls.
        const QStringList shown = {options.picker("FGCombo")->currentText(),
                                   options.picker("BGCombo")->currentText(), checkStates(options),
                                   options.frm().swatchColour().name()};
        QCOMPARE(shown, expected);
        // Opening writes nothing; Apply mends the file, and the next opening finds no fault.
        QCOMPARE(TemporarySettings::stored(key), value);
        // Apply writes every control's value, so the repaired default replaces the bad one.
        options.click("ApllyBtn");
        // For the colour, reading back under the read key finds the value written under the other
        // spelling.
        QCOMPARE(TemporarySettings::stored(key), repaired);
        options.click("CancelBtn");
        options.settle();
        options.open();
        QVERIFY(options.window);
        // Still one message: the reopened window found nothing to report.
        QCOMPARE(platform.messages.size(), 1);
    }

    // Lines typed into the file by hand that the store cannot read are no failed write.
    void aLineTheStoreCannotReadDoesNotStopASave()
    {
        // Not started yet, so the file can be written by hand before the program reads it.
        ProgramFixture program;
        // Creates the folder of the settings file so the file can be written.
        QVERIFY(QDir().mkpath(QFileInfo(settingsFilePath(Application)).absolutePath()));
        QFile file(settingsFilePath(Application));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A line with no "=" and a section header with no closing bracket, around one readable
        // option.
        file.write("[Options]\nmy note\nDef_FGEmoti=20\n[Notes\n");
        file.close();

        program.start();
        // The window opens and loads despite the unreadable lines.
        program.find<QAction>(u"ViewMenu_Opt"_s)->trigger();
        OptionsFrm *window = findTopLevel<OptionsFrm>();
        QVERIFY(window != nullptr);
        // Row 19 is position 20, so Def_FGEmoti=20 was still read.
        QCOMPARE(window->findChild<QComboBox *>(u"FGCombo"_s)->currentIndex(), 19);
        // Row 2 is catalogue position 3, stored below as "3".
        window->findChild<QComboBox *>(u"BGCombo"_s)->setCurrentIndex(2);
        window->findChild<QPushButton *>(u"ApllyBtn"_s)->click();
        // Apply and then OK: the saves must neither raise a message nor exit.
        window->findChild<QPushButton *>(u"OKBtn"_s)->click();

        QCOMPARE(program.platform.messages.size(), 0);
        // No exit code was recorded.
        QVERIFY(program.platform.exitCodes.isEmpty());
        QVERIFY(program.main->isVisible());
        // The new value reached the file.
        QCOMPARE(TemporarySettings::stored(DefBGEmoti), QStringLiteral("3"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The hand-typed lines at the start of the file survive the save.
        QVERIFY(file.readAll().startsWith("[Options]\nmy note\nDef_FGEmoti=20\n"));
    }

    // Several faulty values: one message, one line each; the main window and the translator go
    // on reading them as they always have.
    void everyValueThatDoesNotFitIsNamedInOneMessage()
    {
        // Two values out of range: a left margin of 5 and a foreground of 21.
        OptionsFixture options({{ShowLeftSpace, u"5"_s}, {DefFGEmoti, u"21"_s}});
        const FakePlatform &platform = options.program.platform;
        QCOMPARE(platform.messages.size(), 1);
        const QStringList lines = platform.messages.first().text.split(u'\n');
        // One header line and one line per bad value.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), LoadError);
        // The foreground is named before the left margin, not in the order the values were stored.
        QVERIFY(lines.at(1).startsWith(DefFGEmoti + u" holds \"21\""_s));
        QVERIFY(lines.at(2).startsWith(ShowLeftSpace + u" holds \"5\""_s));

        // Cancel leaves both bad values in the store.
        options.click("CancelBtn");
        options.settle();
        Main &main = *options.program.main;
        // The main window shows the default for the foreground of 21.
        QCOMPARE(options.program.find<QComboBox>(u"FGCombo"_s)->currentText(),
                 QStringLiteral("Angry smiley"));
        transText(main)->setPlainText(u"I"_s);
        goBtn(main)->click();
        // The translator treats the stored 5 as no left margin.
        QCOMPARE(options.program.functions.grid().GridWidth, 3); // "I" without side margins
        // Nothing was saved, so the bad value is still in the store.
        QCOMPARE(TemporarySettings::stored(ShowLeftSpace), u"5"_s);
    }

    void aFailedSaveKeepsTheWindowAndTheChoices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << u"OKBtn"_s;
        QTest::newRow("Apply") << u"ApllyBtn"_s;
    }

    // Run once for OK and once for Apply; both must fail the same way.
    void aFailedSaveKeepsTheWindowAndTheChoices()
    {
        QFETCH(QString, button);
        OptionsFixture options;
        // The spy counts optionsSaved, which a failed save must not emit.
        QSignalSpy saved(options.window.data(), &OptionsFrm::optionsSaved);
        options.picker("FGCombo")->setCurrentIndex(19);
        setChecks(options, true, true, false, true);
        options.program.platform.nextColour = QColor(0, 0, 255);
        // Changes to a picker, all four boxes and the colour, to be kept through the failure.
        options.click("ColorBtn");
        // A folder where the settings file belongs: every write fails, whoever runs the test.
        const QString file = settingsFilePath(Application);
        // mkpath makes a directory at the file's own path, so the file cannot be written.
        QVERIFY(QDir().mkpath(file));

        // Either button tries to save and fails.
        options.click(qPrintable(button));
        const FakePlatform &platform = options.program.platform;
        QVERIFY(!platform.exited());
        QCOMPARE(platform.messages.size(), 1);
        const QStringList lines = platform.messages.first().text.split(u'\n');
        // The save header and one line for the file.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), SaveError);
        // The second line is the file path, ": " and a reason that is not empty.
        QVERIFY2(lines.at(1).startsWith(file + u": "_s) && lines.at(1).size() > file.size() + 2,
                 qPrintable(lines.at(1)));
        QCOMPARE(platform.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(platform.messages.first().icon, Platform::MessageIcon::Critical);
        // No optionsSaved signal on failure.
        QCOMPARE(saved.count(), 0);

        // The window stays open even after OK.
        QVERIFY(options.window);
        QVERIFY(options.frm().isVisible());
        QVERIFY(!options.program.main->isVisible());
        // Every choice made before the failure is still shown.
        QCOMPARE(options.picker("FGCombo")->currentText(), QStringLiteral("Thumbs up"));
        QCOMPARE(checkStates(options), QStringLiteral("1101"));
        QCOMPARE(options.frm().swatchColour(), QColor(0, 0, 255));

        // Once the cause is gone, OK saves the same choices and closes.
        QVERIFY(QDir(file).removeRecursively());
        // OK now saves the kept choices and closes.
        options.click("OKBtn");
        options.settle();
        QVERIFY(!options.window);
        QVERIFY(options.program.main->isVisible());
        // One successful save, one signal.
        QCOMPARE(saved.count(), 1);
        // The kept choices, with the background untouched at 1 and blue as 16711680.
        QCOMPARE(options.storedValues(),
                 (QStringList{u"20"_s, u"1"_s, u"1"_s, u"1"_s, u"0"_s, u"16711680"_s, u"1"_s}));
    }
};

// Creates the application object, then runs every private slot of OptionsTest in order.
QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
