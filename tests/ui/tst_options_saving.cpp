// Saving from the Options window: the exact stored forms, OK, Apply and closing without
// saving, where the saved options take effect, and a save that fails.
#include "optionstestsupport.h"

class OptionsSavingTest : public QObject
{
    Q_OBJECT

private slots:
    // A greyed box (a stored 2) saves as cleared, and the user's click leaves the grey state.
    void greyedCheckBoxSavesAsClearedAndTogglesNormally()
    {
        OptionsFixture options({{ShowLeftSpace, QStringLiteral("2")}});
        QCheckBox *box = options.check("ShowLeftCheck");
        // A stored 2 loads as the partial state.
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
        options.click("ApllyBtn");
        // Apply writes the partial state as 0.
        QCOMPARE(TemporarySettings::stored(ShowLeftSpace), QStringLiteral("0"));

        // Index 2 selects the third tab page before the box is clicked.
        options.frm().OptTabs()->setCurrentIndex(2);
        for (Qt::CheckState expected : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
            // After the save, user clicks cycle between checked and unchecked only and never
            // return to the partial state.
            box->click();
            QCOMPARE(box->checkState(), expected);
        }
    }

    void savesTheExactStoredForms_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("foreground");
        QTest::addColumn<int>("background");
        QTest::addColumn<bool>("checked");
        // The first two entries are the foreground and background numbers. The sixth is the colour
        // packed as red + 256 × green + 65536 × blue, so (1, 2, 3) gives 1 + 512 + 196608 = 197121
        // and white gives 16777215.
        QTest::addColumn<QStringList>("expected"); // in the order of AllKeys

        QTest::newRow("white, all checked")
            << QColor(Qt::white) << 20 << 1 << true
            << QStringList{u"20"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"16777215"_s, u"1"_s};
        QTest::newRow("black, all cleared")
            << QColor(Qt::black) << 6 << 19 << false
            << QStringList{u"6"_s, u"19"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
        QTest::newRow("pure red") << QColor(255, 0, 0) << 1 << 20 << true
                                  << QStringList{u"1"_s, u"20"_s,  u"1"_s, u"1"_s,
                                                 u"1"_s, u"255"_s, u"1"_s};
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
        // The fake platform hands this colour to the next colour dialog that ColorBtn opens.
        options.program.platform.nextColour = colour;
        options.click("ColorBtn");
        // Combo indexes start at 0 and stored numbers at 1, so foreground 20 is index 19.
        options.picker("FGCombo")->setCurrentIndex(foreground - 1);
        options.picker("BGCombo")->setCurrentIndex(background - 1);
        setChecks(options, checked, checked, checked, checked);

        options.click("OKBtn");
        QCOMPARE(options.storedValues(), expected);
        // OK may already have destroyed the window, so the check accepts either a null pointer or
        // a hidden window.
        QVERIFY(!options.window || !options.frm().isVisible());
        QVERIFY(options.program.main->isVisible());
    }

    // The colour is written as "Prev_BgColour"; readers ask for "Prev_BGColour".
    void colourIsWrittenUnderItsOwnSpelling()
    {
        OptionsFixture options;
        options.click("ApllyBtn");
        QSettings file(settingsFilePath(Application), QSettings::IniFormat);
        // Even with nothing changed, Apply writes every key inside the Section group and none at
        // the top level.
        QVERIFY(file.childKeys().isEmpty());
        file.beginGroup(Section);
        QVERIFY(file.childKeys().contains(QStringLiteral("Prev_BgColour")));
    }

    void applySavesAndKeepsTheWindowOpen()
    {
        OptionsFixture options;
        setChecks(options, true, true, false);
        // Index 9 is stored as background number 10.
        options.picker("BGCombo")->setCurrentIndex(9);
        options.click("ApllyBtn");
        QVERIFY(options.frm().isVisible());
        // The main window stays hidden while Options is open.
        QVERIFY(!options.program.main->isVisible());
        QCOMPARE(checkStates(options), QStringLiteral("1100"));
        QCOMPARE(TemporarySettings::stored(ShowTopSpace), QStringLiteral("1"));

        // Cancel afterwards undoes nothing: the next opening shows what was applied.
        setChecks(options, false, false, false);
        options.click("CancelBtn");
        options.settle();
        QVERIFY(!options.window);
        // Only the applied choices are on disk: the unchecked boxes from before Cancel were never
        // written.
        QCOMPARE(options.storedValues(),
                 (QStringList{u"6"_s, u"10"_s, u"1"_s, u"1"_s, u"0"_s, u"16777215"_s, u"0"_s}));
        options.open();
        QCOMPARE(checkStates(options), QStringLiteral("1100"));
        QCOMPARE(options.picker("BGCombo")->currentIndex(), 9);
    }

    void closingWithoutSavingDropsTheChanges_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }

    void closingWithoutSavingDropsTheChanges()
    {
        QFETCH(bool, byCloseBox);
        OptionsFixture options({{ShowTopSpace, QStringLiteral("1")}});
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
        // Only the key stored before opening is present; every changed choice was dropped,
        // including the picked colour.
        QCOMPARE(options.storedValues(), (QStringList{QString(), QString(), QString(), u"1"_s,
                                                      QString(), QString(), QString()}));

        options.open();
        QCOMPARE(checkStates(options), QStringLiteral("0110"));
        // With no foreground stored, the window shows its unsaved default again rather than the
        // dropped pick at index 0.
        QCOMPARE(options.picker("FGCombo")->currentText(), QStringLiteral("Angry smiley"));
        QCOMPARE(options.frm().swatchColour(), QColor(Qt::white));
    }

    // New defaults wait for the next start; new layout options for the next translation.
    void savedOptionsTakeEffectWhereTheyAreNextRead()
    {
        OptionsFixture options;
        options.click("CancelBtn");
        options.settle();
        Main &main = *options.program.main;
        QVERIFY(main.isVisible());
        transText(main)->setPlainText(u"I"_s);
        goBtn(main)->click();
        // The width of a one-letter grid with the default layout, the base for the comparison
        // below.
        const int plainWidth = options.program.functions.grid().GridWidth;

        options.open();
        QVERIFY(options.window);
        options.picker("FGCombo")->setCurrentIndex(19);
        options.picker("BGCombo")->setCurrentIndex(17);
        setChecks(options, true, false, true);
        options.click("OKBtn");
        options.settle();
        // After OK the main window's pickers still show their old values; new defaults are read
        // only at start.
        QCOMPARE(options.program.find<QComboBox>(u"FGCombo"_s)->currentText(),
                 QStringLiteral("Angry smiley"));
        QCOMPARE(options.program.find<QComboBox>(u"BGCombo"_s)->currentText(),
                 QStringLiteral("Open-mouthed smiley"));

        goBtn(main)->click();
        // The checks chosen here make the next grid two cells wider than before.
        QCOMPARE(options.program.functions.grid().GridWidth, plainWidth + 2);

        // Restarting reads the saved foreground 20 and background 18 into the main window's
        // pickers.
        options.program.start();
        QCOMPARE(options.program.find<QComboBox>(u"FGCombo"_s)->currentText(),
                 QStringLiteral("Thumbs up"));
        QCOMPARE(options.program.find<QComboBox>(u"BGCombo"_s)->currentText(),
                 QStringLiteral("Sun"));
    }

    // The new check box turns digits and signs on for the main window's next translation.
    void extendedCharactersTakeEffectAtTheNextTranslation()
    {
        OptionsFixture options;
        options.click("CancelBtn");
        options.settle();
        Main &main = *options.program.main;
        auto *unrecognised = options.program.find<QLineEdit>(u"UnRecogBox"_s);
        transText(main)->setPlainText(u"GG!"_s);
        goBtn(main)->click();
        // Before the option is on, the "!" is reported as unrecognised.
        QVERIFY(unrecognised->text() != u"{none}"_s);
        const int lettersOnly = options.program.functions.grid().GridWidth;

        options.open();
        options.frm().OptTabs()->setCurrentIndex(2);
        options.check("ExtCharsCheck")->click();
        QCOMPARE(options.check("ExtCharsCheck")->text(), u"Draw digits and punctuation too."_s);
        // Pins the box's exact place on the page.
        QCOMPARE(options.check("ExtCharsCheck")->geometry(), QRect(8, 88, 353, 17));
        options.click("OKBtn");
        options.settle();
        QCOMPARE(TemporarySettings::stored(ExtendedChars), u"1"_s);
        goBtn(main)->click();
        // "{none}" in the box means every character was drawn, and the digits and signs widen the
        // grid.
        QCOMPARE(unrecognised->text(), u"{none}"_s);
        QVERIFY(options.program.functions.grid().GridWidth > lettersOnly);
    }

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
        options.click("CancelBtn");
        options.settle();
        Main &main = *options.program.main;
        transText(main)->setPlainText(u"I"_s);
        goBtn(main)->click();
        options.program.find<QAction>(u"ViewMenu_Prev"_s)->trigger();
        QPointer<PrevFrm> preview = main.previewWindow();
        QVERIFY(preview);
        // The cell pictures of row 1, column 6 are recorded so that recolouring can be shown to
        // keep them.
        const QStringList pictures = shownCells(*preview, 1, 6);
        QVERIFY(pictures != emptyCells());

        options.open();
        const QColor chosen(0, 128, 255);
        options.program.platform.nextColour = chosen;
        options.click("ColorBtn");
        // Picking a colour alone does not change the open preview; only a save does.
        QVERIFY(previewColouredWith(*preview, Qt::white));
        options.click(qPrintable(button));
        QVERIFY(previewColouredWith(*preview, chosen));
        QCOMPARE(shownCells(*preview, 1, 6), pictures);

        // After OK the window is already gone, so only the Apply row still has to cancel.
        if (options.window)
            options.click("CancelBtn");
        options.settle();
        QVERIFY(preview && preview->isVisible());
        QVERIFY(previewColouredWith(*preview, chosen));
        // The preview stays open with the saved colour, and its menu item stays checked.
        QVERIFY(main.previewChecked());
    }

    void aClosedPreviewOpensInTheSavedColour()
    {
        OptionsFixture options;
        const QColor chosen(200, 0, 100);
        options.program.platform.nextColour = chosen;
        options.click("ColorBtn");
        options.click("OKBtn");
        options.settle();
        // No preview is open when the colour is saved, so the colour must come from the settings
        // when the preview first opens.
        QCOMPARE(options.program.main->previewWindow(), nullptr);

        options.program.find<QAction>(u"ViewMenu_Prev"_s)->trigger();
        const PrevFrm *preview = options.program.main->previewWindow();
        QVERIFY(preview != nullptr);
        QVERIFY(previewColouredWith(*preview, chosen));
    }

    // Lines typed into the file by hand that the store cannot read are no failed write.
    void aLineTheStoreCannotReadDoesNotStopASave()
    {
        ProgramFixture program;
        QVERIFY(QDir().mkpath(QFileInfo(settingsFilePath(Application)).absolutePath()));
        QFile file(settingsFilePath(Application));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A bare line and an unclosed section header follow a valid key, giving the store lines it
        // cannot read.
        file.write("[Options]\nmy note\nDef_FGEmoti=20\n[Notes\n");
        file.close();

        program.start();
        program.find<QAction>(u"ViewMenu_Opt"_s)->trigger();
        OptionsFrm *window = findTopLevel<OptionsFrm>();
        QVERIFY(window != nullptr);
        // The valid key still loads: stored foreground 20 shows as index 19.
        QCOMPARE(window->findChild<QComboBox *>(u"FGCombo"_s)->currentIndex(), 19);
        window->findChild<QComboBox *>(u"BGCombo"_s)->setCurrentIndex(2);
        window->findChild<QPushButton *>(u"ApllyBtn"_s)->click();
        window->findChild<QPushButton *>(u"OKBtn"_s)->click();

        // Neither Apply nor OK shows a message or exits, even though the file holds unreadable
        // lines.
        QCOMPARE(program.platform.messages.size(), 0);
        QVERIFY(program.platform.exitCodes.isEmpty());
        QVERIFY(program.main->isVisible());
        QCOMPARE(TemporarySettings::stored(DefBGEmoti), QStringLiteral("3"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The lines before the saved keys are left exactly as they were.
        QVERIFY(file.readAll().startsWith("[Options]\nmy note\nDef_FGEmoti=20\n"));
    }

    void aFailedSaveKeepsTheWindowAndTheChoices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << u"OKBtn"_s;
        QTest::newRow("Apply") << u"ApllyBtn"_s;
    }

    void aFailedSaveKeepsTheWindowAndTheChoices()
    {
        QFETCH(QString, button);
        OptionsFixture options;
        // Counts optionsSaved emissions; a failed save must emit none.
        QSignalSpy saved(options.window.data(), &OptionsFrm::optionsSaved);
        options.picker("FGCombo")->setCurrentIndex(19);
        setChecks(options, true, true, false, true);
        options.program.platform.nextColour = QColor(0, 0, 255);
        options.click("ColorBtn");
        // A folder where the settings file belongs: every write fails, whoever runs the test.
        const QString file = settingsFilePath(Application);
        // Creating a folder at the settings file path makes the file impossible to open for
        // writing.
        QVERIFY(QDir().mkpath(file));

        options.click(qPrintable(button));
        const FakePlatform &platform = options.program.platform;
        QVERIFY(!platform.exited());
        QCOMPARE(platform.messages.size(), 1);
        const QStringList lines = platform.messages.first().text.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), SaveError);
        // The second line must name the file, then ": ", then a reason that is not empty.
        QVERIFY2(lines.at(1).startsWith(file + u": "_s) && lines.at(1).size() > file.size() + 2,
                 qPrintable(lines.at(1)));
        QCOMPARE(platform.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(platform.messages.first().icon, Platform::MessageIcon::Critical);
        QCOMPARE(saved.count(), 0);

        QVERIFY(options.window);
        QVERIFY(options.frm().isVisible());
        // The window stays open and the main window stays hidden, so the user can try again.
        QVERIFY(!options.program.main->isVisible());
        QCOMPARE(options.picker("FGCombo")->currentText(), QStringLiteral("Thumbs up"));
        QCOMPARE(checkStates(options), QStringLiteral("1101"));
        QCOMPARE(options.frm().swatchColour(), QColor(0, 0, 255));

        // Once the cause is gone, OK saves the same choices and closes.
        QVERIFY(QDir(file).removeRecursively());
        options.click("OKBtn");
        options.settle();
        QVERIFY(!options.window);
        QVERIFY(options.program.main->isVisible());
        QCOMPARE(saved.count(), 1);
        // The retry saves what the window still held: Thumbs up as 20, default background 1,
        // checks 1 1 0 and 1, and blue (0, 0, 255) as 255 × 65536 = 16711680.
        QCOMPARE(options.storedValues(),
                 (QStringList{u"20"_s, u"1"_s, u"1"_s, u"1"_s, u"0"_s, u"16711680"_s, u"1"_s}));
    }
};

QTEST_MAIN(OptionsSavingTest)
#include "tst_options_saving.moc"
