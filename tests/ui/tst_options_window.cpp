// The Options window itself: its pages, controls, captions, keys, the colour dialog, Restore
// Defaults and how closing brings the main window back.
#include "optionstestsupport.h"

// Tests of the Options window's size, pages, keyboard order, captions, closing, Restore Defaults
// and colour dialog. Each test uses its own OptionsFixture.
class OptionsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnGeneralWithTheDefaultsWhenNothingIsStored()
    {
        // With no arguments the fixture stores nothing before opening the window.
        OptionsFixture options;
        QVERIFY(options.window);
        QVERIFY(options.frm().isVisible());
        QVERIFY(!options.program.main->isVisible());
        QCOMPARE(options.frm().windowTitle(), QStringLiteral("Options"));
        // Equal minimum and maximum sizes fix the window at 401 by 249, so it cannot be resized.
        // It offers neither a minimize nor a maximize button.
        QCOMPARE(options.frm().size(), QSize(401, 249));
        QCOMPARE(options.frm().minimumSize(), options.frm().maximumSize());
        QVERIFY(!options.frm().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!options.frm().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // This is the difference between the two frame centres, each coordinate allowed up to 8
        // pixels either way.
        const QPoint offCentre =
            options.frm().frameGeometry().center() - options.program.main->frameGeometry().center();
        // Centred on the main window, give or take the frame added when it is shown.
        QVERIFY(qAbs(offCentre.x()) <= 8 && qAbs(offCentre.y()) <= 8);

        // These are the defaults: the General page, "0010" for margins off, line space on and
        // extended characters off, and a white swatch.
        QCOMPARE(options.frm().OptTabs()->currentIndex(), 0);
        QCOMPARE(options.picker("FGCombo")->currentText(), QStringLiteral("Angry smiley"));
        QCOMPARE(options.picker("BGCombo")->currentText(), QStringLiteral("Open-mouthed smiley"));
        QCOMPARE(checkStates(options), QStringLiteral("0010"));
        QCOMPARE(options.frm().swatchColour(), QColor(Qt::white));
        QCOMPARE(options.program.platform.messages.size(), 0);
        // One empty string for each key in AllKeys means that opening stored nothing at all.
        QCOMPARE(options.storedValues(), QStringList(AllKeys.size(), QString()));
    }

    void pickersListTheCatalogueWithPictures()
    {
        OptionsFixture options;
        for (const char *name : {"FGCombo", "BGCombo"}) {
            QComboBox *picker = options.picker(name);
            QCOMPARE(picker->count(), EmoticonCatalogue::Count);
            // Catalogue positions start at 1 and picker rows at 0, so row position - 1 holds entry
            // position. Each row must carry a picture.
            for (int position = 1; position <= EmoticonCatalogue::Count; ++position) {
                QCOMPARE(picker->itemText(position - 1), EmoticonCatalogue::at(position).name);
                QVERIFY(!picker->itemIcon(position - 1).isNull());
            }
            // Both pickers draw their pictures at 19 by 19.
            QCOMPARE(picker->iconSize(), QSize(19, 19));
        }
    }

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
        // The tab count must equal OptionsFrm::PageCount, which also bounds the page loops in the
        // tests below. The captions and tips give one entry per tab.
        QCOMPARE(tabs->count(), OptionsFrm::PageCount);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QCOMPARE(tabs->tabText(tab), captions.at(tab));
            QCOMPARE(tabs->tabToolTip(tab), tips.at(tab));
        }
    }

    void onlyTheSelectedPageIsShownAndReachable_data()
    {
        // reachable lists object names in keyboard order after the tab bar. The test appends
        // Cancel, Apply and OK itself.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("reachable");
        QTest::newRow("General") << 0 << QStringList{u"FGCombo"_s, u"BGCombo"_s, u"GenDefBtn"_s};
        // Presets has no reachable control, so only the three buttons follow its tab bar.
        QTest::newRow("Presets") << 1 << QStringList{};
        QTest::newRow("Text Options")
            << 2
            << QStringList{u"ShowLeftCheck"_s, u"ShowTopCheck"_s, u"SpaceLineCheck"_s,
                           u"ExtCharsCheck"_s, u"TxtOptDefBtn"_s};
        QTest::newRow("Preview Options") << 3 << QStringList{u"ColorBtn"_s, u"PrevDefBtn"_s};
        // The font's controls wait for "Letters from a font"; the radio buttons are one stop.
        QTest::newRow("Lettering") << 4 << QStringList{u"BlockLettersRadio"_s, u"LetDefBtn"_s};
    }

    void onlyTheSelectedPageIsShownAndReachable()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, reachable);
        OptionsFixture options;
        // Waiting for the window to become active lets focus and the keyboard cycle be read from
        // it.
        QVERIFY(QTest::qWaitForWindowActive(options.window));
        QTabWidget *tabs = options.frm().OptTabs();
        tabs->setCurrentIndex(tab);

        // Every page frame shares the rectangle 16, 32, 369 by 169. Pages that are not selected
        // are hidden and disabled, so the keyboard cannot reach their controls.
        for (int page = 0; page < OptionsFrm::PageCount; ++page) {
            QCOMPARE(options.frm().OptFrame(page)->isVisible(), page == tab);
            QCOMPARE(options.frm().OptFrame(page)->isEnabled(), page == tab);
            QCOMPARE(options.frm().OptFrame(page)->geometry(), QRect(16, 32, 369, 169));
        }

        // The cycle starts from the tab bar, so its first entry must be the bar. The rest must be
        // the page's controls followed by CancelBtn, ApllyBtn and OKBtn, in that order.
        tabs->tabBar()->setFocus();
        const QList<QWidget *> cycle = keyboardCycle();
        QVERIFY(!cycle.isEmpty());
        QCOMPARE(cycle.first(), tabs->tabBar());
        QStringList reached;
        for (QWidget *widget : cycle.mid(1))
            reached << widget->objectName();
        const QStringList buttons = {u"CancelBtn"_s, u"ApllyBtn"_s, u"OKBtn"_s};
        QCOMPARE(reached, reachable + buttons);
    }

    // No button is the default or the cancel button: Enter and Esc neither save nor close.
    void enterAndEscapeDoNothing()
    {
        OptionsFixture options;
        QVERIFY(QTest::qWaitForWindowActive(options.window));
        // Focus goes to a picker so that Return and Escape reach the window through a control.
        options.picker("FGCombo")->setFocus();
        QTest::keyClick(options.window, Qt::Key_Return);
        QTest::keyClick(options.window, Qt::Key_Escape);
        QVERIFY(options.frm().isVisible());
        // The window is still shown and nothing is stored, so neither key saved the options nor
        // closed the window.
        QCOMPARE(options.storedValues(), QStringList(AllKeys.size(), QString()));
    }

    void captionsFitTheirControls()
    {
        OptionsFixture options;
        for (int page = 0; page < OptionsFrm::PageCount; ++page) {
            options.frm().OptTabs()->setCurrentIndex(page);
            // Only the current page's labels are visible and hidden ones are skipped, so each page
            // is selected in turn to check them all.
            for (QLabel *label : options.frm().findChildren<QLabel *>()) {
                if (!label->isVisible())
                    continue;
                QVERIFY2(label->sizeHint().width() <= label->width() &&
                             label->sizeHint().height() <= label->height(),
                         qPrintable(label->objectName()));
            }
            for (QCheckBox *box : options.frm().findChildren<QCheckBox *>()) {
                if (box->isVisible())
                    QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
            }
        }
        // Buttons on every page are checked whether shown or not. The text's width plus the
        // style's button margin on each side must fit within the button's width.
        for (QPushButton *button : options.frm().findChildren<QPushButton *>()) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin <=
                         button->width(),
                     qPrintable(button->text()));
        }
        // Every emoticon name shows whole between its picture and the arrow.
        for (const char *name : {"FGCombo", "BGCombo"}) {
            QComboBox *picker = options.picker(name);
            // The style works out the picker's edit-field rectangle. Less the icon width and 4
            // pixels, that is the room each emoticon name must fit.
            QStyleOptionComboBox frame;
            frame.initFrom(picker);
            frame.subControls = QStyle::SC_All;
            const QRect field = picker->style()->subControlRect(
                QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, picker);
            const int room = field.width() - picker->iconSize().width() - 4;
            for (int item = 0; item < picker->count(); ++item) {
                QVERIFY2(picker->fontMetrics().horizontalAdvance(picker->itemText(item)) <= room,
                         qPrintable(picker->itemText(item)));
            }
        }
        // The four tabs fit the strip without scroll buttons.
        const QTabBar *bar = options.frm().OptTabs()->tabBar();
        // The last tab's right edge lies inside the tab widget, so the whole strip fits without
        // scrolling.
        QVERIFY(bar->tabRect(bar->count() - 1).right() < options.frm().OptTabs()->width());
    }

    void closingBringsTheMainWindowBackWithTheFocus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << u"OKBtn"_s;
        QTest::newRow("Cancel") << u"CancelBtn"_s;
        // An empty name stands for the close box, done in the test with close().
        QTest::newRow("close box") << u""_s;
    }

    void closingBringsTheMainWindowBackWithTheFocus()
    {
        QFETCH(QString, how);
        OptionsFixture options;
        QVERIFY(QTest::qWaitForWindowActive(options.window));
        QVERIFY(!options.program.main->isVisible());
        if (how.isEmpty())
            options.frm().close();
        else
            options.click(qPrintable(how));
        // settle lets the close finish. Afterwards the fixture's window pointer is empty and the
        // main window is shown and active again.
        options.settle();
        QVERIFY(!options.window);
        QVERIFY(options.program.main->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(options.program.main.get()));
    }

    void restoreDefaultsTouchesOnlyItsOwnPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<QColor>("colour");
        // Stored values show as Thumbs up, Sun, "1101" and blue. Each button resets only its own
        // page: General resets both pickers, Text Options the checks to "0010", and Preview
        // Options the swatch to white.
        QTest::newRow("General") << u"GenDefBtn"_s << u"Angry smiley"_s << u"Open-mouthed smiley"_s
                                 << u"1101"_s << QColor(0, 0, 255);
        QTest::newRow("Text Options")
            << u"TxtOptDefBtn"_s << u"Thumbs up"_s << u"Sun"_s << u"0010"_s << QColor(0, 0, 255);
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
        // The stored 16711680 (0xFF0000) shows as QColor(0, 0, 255), with blue in the highest
        // byte.
        const QList<std::pair<QString, QString>> stored = {
            {DefFGEmoti, u"20"_s},      {DefBGEmoti, u"18"_s},
            {ShowLeftSpace, u"1"_s},    {ShowTopSpace, u"1"_s},
            {SpaceBetweenLine, u"0"_s}, {PrevBgColourWritten, u"16711680"_s},
            {ExtendedChars, u"1"_s}};
        OptionsFixture options(stored);
        const QStringList before = options.storedValues();

        options.click(qPrintable(button));
        QCOMPARE(options.picker("FGCombo")->currentText(), foreground);
        QCOMPARE(options.picker("BGCombo")->currentText(), background);
        QCOMPARE(checkStates(options), checks);
        QCOMPARE(options.frm().swatchColour(), colour);
        // Restore Defaults changes only the controls, so storage stays exactly as before the
        // click.
        QCOMPARE(options.storedValues(), before);
    }

    void colourDialogStartsOnTheSwatchAndCancelKeepsIt()
    {
        // 32768 (0x8000) puts 128 in the middle byte and shows as green QColor(0, 128, 0).
        OptionsFixture options({{PrevBgColourWritten, QStringLiteral("32768")}});
        FakePlatform &platform = options.program.platform;
        // The dialog is asked once, with the title "Select Colour..." and the swatch's green as
        // its starting colour. Cancelling leaves the swatch and messages untouched.
        options.click("ColorBtn"); // cancelled
        QCOMPARE(platform.colourDialogTitles, QStringList{u"Select Colour..."_s});
        QCOMPARE(platform.colourDialogInitial, QList<QColor>{QColor(0, 128, 0)});
        QCOMPARE(options.frm().swatchColour(), QColor(0, 128, 0));
        QCOMPARE(platform.messages.size(), 0);

        // The platform's nextColour is set here, so the next dialog picks QColor(10, 20, 30).
        platform.nextColour = QColor(10, 20, 30);
        options.click("ColorBtn");
        QCOMPARE(options.frm().swatchColour(), QColor(10, 20, 30));
        // A picked colour changes only the swatch until Apply. The value written under
        // PrevBgColourWritten reads back here, unchanged, under PrevBGColourRead.
        QCOMPARE(TemporarySettings::stored(PrevBGColourRead), QStringLiteral("32768"));
    }
};

QTEST_MAIN(OptionsWindowTest)
#include "tst_options_window.moc"
