/*
 * Drives the presets window through the running program with Qt Test. init starts a fresh
 * ProgramFixture before each test and cleanup drops it, so no window or result carries over. The
 * helpers press the main window's PresetBtn, find the top-level PresetFrm, and work its PresetList
 * and buttons by object name. mainWindowState takes a snapshot of what the user sees, so a test
 * can compare the window before and after. The tests cover the fixed layout and keyboard handling,
 * Cancel or close leaving the main window unchanged, Load filling the result and locking input
 * until Clear, and Load redrawing an open preview.
 */
#include "emoticon.h"
#include "presetaboutsupport.h"
#include "presetfrm.h"
#include "presets.h"
#include "previewtestsupport.h"
#include "uitestsupport.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeWidget>

class PresetsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> program;

    // Presses "Load Preset" and waits until the presets window has the focus.
    PresetFrm *openPresets()
    {
        QTest::mouseClick(mainControl<QPushButton>("PresetBtn"), Qt::LeftButton);
        PresetFrm *presets = findTopLevel<PresetFrm>();
        // Returns nullptr instead of failing here, because QVERIFY can only return from a void
        // function. Every caller checks the result with QVERIFY itself.
        if (presets == nullptr || !QTest::qWaitForWindowActive(presets))
            return nullptr;
        return presets;
    }

    // Opens the presets window, selects a row and presses Load.
    void loadPreset(int row)
    {
        // A QPointer turns null once the window is destroyed. That lets the QTRY_VERIFY below
        // poll, with events processed, until Load has closed and removed the window.
        QPointer<PresetFrm> presets = openPresets();
        QVERIFY(presets);
        presetList(presets)->setCurrentItem(presetList(presets)->topLevelItem(row));
        QTest::mouseClick(button(presets, QStringLiteral("LoadBtn")), Qt::LeftButton);
        QTRY_VERIFY(!presets);
    }

    // Looks up a main-window control by object name through the fixture. The names are plain ASCII
    // literals, so Latin-1 conversion is exact.
    template <typename T> T *mainControl(const char *name) const
    {
        return program->find<T>(QString::fromLatin1(name));
    }
    // Dereferences the lookup without a check, so the name must belong to a QLineEdit in the main
    // window.
    QString boxText(const char *name) const { return mainControl<QLineEdit>(name)->text(); }

    // keyClicks appends to whatever the input already holds; the tests call this on an empty
    // input.
    void typeAndGenerate(const QString &text)
    {
        QTest::keyClicks(transText(*program->main), text);
        QTest::mouseClick(goBtn(*program->main), Qt::LeftButton);
    }

    // What the user sees of the main window's result and state.
    QStringList mainWindowState() const
    {
        // Order is fixed: input text, result text, info text, then the six count boxes, then the
        // enabled state of input, Go and Clear as "0" or "1". Comparing two lists therefore
        // catches a change in any of them.
        QStringList state{transText(*program->main)->toPlainText(),
                          mainControl<QPlainTextEdit>("ResText")->toPlainText(),
                          mainControl<QPlainTextEdit>("InfoBox")->toPlainText()};
        for (const char *box : {"TxtLengthBox", "ResLengthBox", "TtlEmotiUsedBox", "EmotiBGUsedBox",
                                "EmotiFGUsedBox", "UnRecogBox"})
            state << boxText(box);
        // The casts give the initializer list one element type; the three controls have different
        // classes.
        for (QWidget *control : {static_cast<QWidget *>(transText(*program->main)),
                                 static_cast<QWidget *>(goBtn(*program->main)),
                                 static_cast<QWidget *>(clearBtn(*program->main))})
            state << QString::number(control->isEnabled());
        return state;
    }

    // Returns nullptr if no child has that name, which would make the callers crash instead of
    // fail.
    static QTreeWidget *presetList(PresetFrm *presets)
    {
        return presets->findChild<QTreeWidget *>(QStringLiteral("PresetList"));
    }
    static QPushButton *button(PresetFrm *presets, const QString &name)
    {
        return presets->findChild<QPushButton *>(name);
    }

private slots:
    // Qt Test runs this before every test function and every data row, so each starts from a newly
    // shown main window.
    void init()
    {
        program = std::make_unique<ProgramFixture>();
        program->start();
        QVERIFY(QTest::qWaitForWindowActive(program->main.get()));
    }
    void cleanup() { program.reset(); }

    void opensInPlaceOfTheMainWindow()
    {
        PresetFrm *presets = openPresets();
        QVERIFY(presets);
        // The presets window replaces the main window on screen instead of opening over it.
        QVERIFY(!program->main->isVisible());
        QCOMPARE(presets->windowTitle(), QStringLiteral("Presets"));
        QCOMPARE(presets->size(), QSize(361, 145));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(presets->minimumSize(), presets->maximumSize());
        QVERIFY(!(presets->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // QTRY_COMPARE because the focus may only settle after the window is activated.
        QTRY_COMPARE(QApplication::focusWidget(), button(presets, QStringLiteral("LoadBtn")));
    }

    void showsTheThreePresetsInSlotOrder()
    {
        PresetFrm *presets = openPresets();
        QVERIFY(presets);
        QTreeWidget *list = presetList(presets);
        QCOMPARE(list->geometry(), QRect(8, 8, 345, 97));
        QCOMPARE(list->columnCount(), 1);
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("Preset Description"));
        QCOMPARE(list->columnWidth(0), 338);
        // No root decoration, so the rows have no indent beside the single column.
        QVERIFY(!list->rootIsDecorated());
        QStringList rows;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows << list->topLevelItem(row)->text(0);
        QCOMPARE(rows,
                 (QStringList{QStringLiteral("Big love heart"), QStringLiteral("LOL (Surprised)"),
                              QStringLiteral("LOL (Funny)")}));
        // The first row starts selected, so that Load works at once.
        QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem *>{list->topLevelItem(0)});
        // All three rows are visible without scrolling.
        QVERIFY(list->visualItemRect(list->topLevelItem(2)).bottom() < list->viewport()->height());
    }

    void buttonsAndKeyboard()
    {
        PresetFrm *presets = openPresets();
        QVERIFY(presets);
        QCOMPARE(button(presets, QStringLiteral("LoadBtn"))->geometry(), QRect(184, 112, 169, 25));
        QCOMPARE(button(presets, QStringLiteral("LoadBtn"))->text(), QStringLiteral("Load"));
        QCOMPARE(button(presets, QStringLiteral("CancelBtn"))->geometry(), QRect(8, 112, 169, 25));
        QCOMPARE(button(presets, QStringLiteral("CancelBtn"))->text(), QStringLiteral("Cancel"));
        // The tab chain starting at Load visits the list and then Cancel.
        QCOMPARE(tabOrderFrom(button(presets, QStringLiteral("LoadBtn"))),
                 (QStringList{QStringLiteral("LoadBtn"), QStringLiteral("PresetList"),
                              QStringLiteral("CancelBtn")}));
        verifyNoDefaultButton(*presets);
        verifyCaptionsFit(*presets);
        const QHeaderView *header = presetList(presets)->header();
        // The header caption must be narrower than its section, or it would be elided.
        QVERIFY(header->fontMetrics().horizontalAdvance(QStringLiteral("Preset Description")) <
                header->sectionSize(0));

        // Escape presses no button; Enter in the list loads nothing.
        QPointer<PresetFrm> window = presets;
        QTest::keyClick(presets, Qt::Key_Escape);
        presetList(presets)->setFocus();
        QTest::keyClick(presetList(presets), Qt::Key_Return);
        // Double-clicking row 1 only makes it current; the checks below show it neither loads nor
        // closes.
        QTest::mouseDClick(
            presetList(presets)->viewport(), Qt::LeftButton, {},
            presetList(presets)->visualItemRect(presetList(presets)->topLevelItem(1)).center());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // An empty GridText shows that no preset reached the grid.
        QVERIFY(program->functions.grid().GridText.isEmpty());
        QCOMPARE(presetList(presets)->currentItem(), presetList(presets)->topLevelItem(1));

        // Enter presses the button that has the focus.
        button(presets, QStringLiteral("CancelBtn"))->setFocus();
        QTest::keyClick(button(presets, QStringLiteral("CancelBtn")), Qt::Key_Return);
        QTRY_VERIFY(!window);
        QVERIFY(program->main->isVisible());
    }

    // Runs the close test once through the Cancel button and once through the window's close box.
    void closingBringsTheMainWindowBack_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void closingBringsTheMainWindowBack()
    {
        QFETCH(bool, byCloseBox);
        // Generating first gives the main window real state, so a close that disturbed it would
        // show up in the comparison.
        typeAndGenerate(QStringLiteral("Hi 1"));
        const QStringList before = mainWindowState();
        QPointer<PresetFrm> presets = openPresets();
        QVERIFY(presets);
        if (byCloseBox)
            presets->close();
        else
            QTest::mouseClick(button(presets, QStringLiteral("CancelBtn")), Qt::LeftButton);
        // The window is discarded and the main window is back with the focus.
        QTRY_VERIFY(!presets);
        QVERIFY(program->main->isVisible());
        // QTRY because activation of the restored window arrives through the event loop.
        QTRY_VERIFY(program->main->isActiveWindow());
        QCOMPARE(mainWindowState(), before);
    }

    void loadWithoutASelectedRowDoesNothing()
    {
        QPointer<PresetFrm> presets = openPresets();
        QVERIFY(presets);
        // Only the selection is cleared, not the current item; Load must still do nothing.
        presetList(presets)->clearSelection();
        QTest::mouseClick(button(presets, QStringLiteral("LoadBtn")), Qt::LeftButton);
        QVERIFY(presets);
        QVERIFY(presets->isVisible());
        QVERIFY(!program->main->isVisible());
        QVERIFY(program->functions.grid().GridText.isEmpty());
    }

    // Each row gives the list row, then the lines, length, foreground ("(L)") count and background
    // count expected in the result. For example, "Big love heart" gives 9 lines with 37 hearts and
    // 62 ":D", so TtlEmotiUsedBox must read 99. Rows 1 and 2 share counts and differ only in the
    // background code.
    void loadShowsThePresetInTheMainWindow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("foreground");
        QTest::addColumn<int>("background");
        QTest::addColumn<QString>("backgroundCode");
        QTest::newRow("Big love heart") << 0 << 9 << 251 << 37 << 62 << QStringLiteral(":D");
        QTest::newRow("LOL (Surprised)") << 1 << 6 << 228 << 26 << 70 << QStringLiteral(":O");
        QTest::newRow("LOL (Funny)") << 2 << 6 << 228 << 26 << 70 << QStringLiteral(":D");
    }
    void loadShowsThePresetInTheMainWindow()
    {
        QFETCH(int, row);
        QFETCH(int, lines);
        QFETCH(int, length);
        QFETCH(int, foreground);
        QFETCH(int, background);
        QFETCH(QString, backgroundCode);
        // A text with characters the font cannot draw, and pickers of the user's own choice.
        typeAndGenerate(QStringLiteral("Hi 1"));
        // Precondition: "Hi 1" must leave unrecognised characters, so the later "{none}" proves
        // the preset replaced that state.
        QVERIFY(boxText("UnRecogBox") != QStringLiteral("{none}"));
        mainControl<QComboBox>("FGCombo")->setCurrentIndex(9);
        mainControl<QComboBox>("BGCombo")->setCurrentIndex(13);

        loadPreset(row);

        QVERIFY(program->main->isVisible());
        QTRY_VERIFY(program->main->isActiveWindow());
        const QString result = mainControl<QPlainTextEdit>("ResText")->toPlainText();
        // The number of lines is the number of '\n'-separated pieces of the result.
        QCOMPARE(result.split(u'\n').size(), lines);
        QCOMPARE(result.count(QStringLiteral("(L)")), foreground);
        QCOMPARE(result.count(backgroundCode), background);
        QCOMPARE(boxText("ResLengthBox"), QString::number(length));
        // The total box must equal foreground plus background, so the preset's result contains no
        // other emoticons.
        QCOMPARE(boxText("TtlEmotiUsedBox"), QString::number(foreground + background));
        QCOMPARE(boxText("EmotiFGUsedBox"), QString::number(foreground));
        QCOMPARE(boxText("EmotiBGUsedBox"), QString::number(background));
        QCOMPARE(boxText("UnRecogBox"), QStringLiteral("{none}"));

        // Locked until Clear: the text stays, the pickers keep the user's choice.
        QVERIFY(!transText(*program->main)->isEnabled());
        QCOMPARE(transText(*program->main)->toPlainText(), QStringLiteral("Hi 1"));
        QVERIFY(!goBtn(*program->main)->isEnabled());
        QVERIFY(clearBtn(*program->main)->isEnabled());
        // The preset drew with its own emoticons, yet the pickers still hold indexes 9 and 13.
        QCOMPARE(mainControl<QComboBox>("FGCombo")->currentIndex(), 9);
        QCOMPARE(mainControl<QComboBox>("BGCombo")->currentIndex(), 13);
    }

    void twoLoadsInARowLeaveTheSecond()
    {
        loadPreset(0);
        loadPreset(1);
        // 228 and 70 are the "LOL (Surprised)" values from the data table above. Nothing is left
        // over from the first load.
        QCOMPARE(boxText("ResLengthBox"), QStringLiteral("228"));
        QCOMPARE(boxText("EmotiBGUsedBox"), QStringLiteral("70"));
        // The second preset's ":O" background opens the first line, where the first load would
        // have put ":D".
        QVERIFY(mainControl<QPlainTextEdit>("ResText")->toPlainText().startsWith(
            QStringLiteral(":O").repeated(16)));
        QVERIFY(!transText(*program->main)->isEnabled());
        QVERIFY(!goBtn(*program->main)->isEnabled());
    }

    void clearUnlocksAndGenerateUsesThePickersAgain()
    {
        loadPreset(0);
        QTest::mouseClick(clearBtn(*program->main), Qt::LeftButton);
        QVERIFY(transText(*program->main)->isEnabled());
        QVERIFY(goBtn(*program->main)->isEnabled());
        // Clear disables itself until the next result exists.
        QVERIFY(!clearBtn(*program->main)->isEnabled());
        QVERIFY(mainControl<QPlainTextEdit>("ResText")->toPlainText().isEmpty());

        typeAndGenerate(QStringLiteral("I"));
        // The pickers were never changed in this test, so generation falls back to the catalogue's
        // default foreground.
        const QString fg = EmoticonCatalogue::at(EmoticonCatalogue::DefaultForeground).code;
        // The expected first line of "I" is three default-foreground codes. The missing "(L)"
        // shows that the preset's heart no longer applies.
        QCOMPARE(mainControl<QPlainTextEdit>("ResText")->toPlainText().split(u'\n').first(),
                 fg + fg + fg);
        QVERIFY(
            !mainControl<QPlainTextEdit>("ResText")->toPlainText().contains(QStringLiteral("(L)")));
    }

    // The window needs nothing but a window to stand in for, and tells it the chosen preset.
    void loadTellsItsOwnerThePreset()
    {
        QWidget owner;
        owner.resize(400, 300);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // The window takes a reference to any QWidget as its owner; the main window is not needed.
        QPointer<PresetFrm> presets = new PresetFrm(owner);
        QList<const Preset *> chosen;
        connect(presets, &PresetFrm::presetChosen, this,
                [&chosen](const Preset &preset) { chosen << &preset; });
        presets->Open();
        // Open hides the owner, just as it hides the main window.
        QVERIFY(!owner.isVisible());

        presetList(presets)->setCurrentItem(presetList(presets)->topLevelItem(2));
        QTest::mouseClick(button(presets, QStringLiteral("LoadBtn")), Qt::LeftButton);

        // Exactly one emission, for list row 2, which maps to slot 3: the rows show slots 1 to 3
        // in order.
        QCOMPARE(chosen, QList<const Preset *>{&PresetTable::slot(3)});
        QTRY_VERIFY(!presets);
        QVERIFY(owner.isVisible());
    }

    // An open preview stays on screen while the presets window stands in for the main window,
    // and a Load redraws it with the preset's picture on the preset's emoticons.
    void loadRedrawsAnOpenPreview()
    {
        typeAndGenerate(QStringLiteral("HI"));
        // The View menu's preview action opens the preview window over the generated "HI".
        program->find<QAction>(QStringLiteral("ViewMenu_Prev"))->trigger();
        PrevFrm *preview = program->main->previewWindow();
        QVERIFY(preview);

        QPointer<PresetFrm> presets = openPresets();
        QVERIFY(presets);
        QVERIFY(preview->isVisible());
        presetList(presets)->setCurrentItem(presetList(presets)->topLevelItem(1));
        QTest::mouseClick(button(presets, QStringLiteral("LoadBtn")), Qt::LeftButton);
        QTRY_VERIFY(!presets);

        // List row 1 was loaded, and row index plus one gives the slot number.
        const Preset &lol = PresetTable::slot(2);
        // The preset rows are CR LF separated. '0' becomes 'B' (background) and '1' becomes 'F'
        // (foreground) to match expectedCells.
        QStringList rows = lol.PresetRows.split(QStringLiteral("\r\n"));
        for (QString &row : rows)
            row.replace(u'0', u'B').replace(u'1', u'F');
        QVERIFY(preview->isVisible());
        // The cells are read with the preset's own emoticons, not the pickers', since Load draws
        // with those.
        QCOMPARE(shownCells(*preview, lol.PresetBG, lol.PresetFG), expectedCells(rows));
    }
};

QTEST_MAIN(PresetsTest)
#include "tst_presets.moc"
