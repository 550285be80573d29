// After a result in the main window: Clear, typing again, copying the result, Quit.
#include "mainwindowtestsupport.h"

class MainWindowClearTest : public MainWindowTestBase
{
    Q_OBJECT

private slots:
    // Each row runs the test below once: afterPreset false leaves the window as Generate left it,
    // and true then loads a preset over that result.
    void clearResetsTheWindow_data()
    {
        QTest::addColumn<bool>("afterPreset");
        QTest::newRow("after Generate") << false;
        QTest::newRow("after a preset") << true;
    }

    // The test generates a result from "Hello?", optionally overlays preset slot 1, then checks
    // that Clear resets every box and the grid but keeps the current picks and the FG picker text.
    void clearResetsTheWindow()
    {
        QFETCH(bool, afterPreset);
        ProgramFixture program;
        Main &main = program.start();
        type(program, QStringLiteral("Hello?"));
        goBtn(main)->click();
        if (afterPreset) {
            // What the presets window does when it loads a preset.
            const Preset &heart = PresetTable::slot(1);
            // The preset is applied by calling ApplyPreset directly with the slot's rows, colours
            // and size, so no presets window is opened.
            main.ApplyPreset(heart.PresetRows, heart.PresetBG, heart.PresetFG, heart.PresetWidth,
                             heart.PresetHeight);
            transText(main)->setEnabled(false);
            goBtn(main)->setEnabled(false);
            clearBtn(main)->setEnabled(true);
        }
        const QString pickedBG = main.CurrentBG();
        const QString pickedFG = main.CurrentFG();

        clearBtn(main)->click();

        QVERIFY(transText(main)->isEnabled());
        QVERIFY(goBtn(main)->isEnabled());
        QVERIFY(!clearBtn(main)->isEnabled());
        QCOMPARE(transText(main)->toPlainText(), QString());
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("ResText"))->toPlainText(), QString());
        // All five count boxes return to "0", whichever result was shown before.
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox", u"TtlEmotiUsedBox",
                                     u"EmotiBGUsedBox", u"EmotiFGUsedBox"})
            QCOMPARE(text(program, name), QStringLiteral("0"));
        // Only the two length boxes take a colour from a length or verdict, so only they are
        // checked for going back to the normal background.
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox"}) {
            auto *box = program.find<QLineEdit>(QString::fromUtf16(name));
            QCOMPARE(shownBackground(box), normalBoxColour());
        }
        // "{none}" is the text both the unrecognised box and the info box show when they have
        // nothing to report.
        QCOMPARE(text(program, u"UnRecogBox"), QStringLiteral("{none}"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("InfoBox"))->toPlainText(),
                 QStringLiteral("{none}"));
        // The grid is emptied: it must equal a default-constructed MessageGrid.
        QCOMPARE(program.functions.grid(), MessageGrid{});
        QCOMPARE(main.CurrentBG(), pickedBG);
        QCOMPARE(main.CurrentFG(), pickedFG);
        // In both rows the FG picker reads "Angry smiley" after Clear, even when the preset set
        // the current FG.
        QCOMPARE(program.find<QComboBox>(QStringLiteral("FGCombo"))->currentText(),
                 QStringLiteral("Angry smiley"));
    }

    // Clear disables itself while it has the focus; the focus goes to the text box, so the
    // user types on at once.
    void typingAfterClearGoesToTheText_data()
    {
        // As above, one row after Generate and one after loading a preset through the presets
        // window.
        QTest::addColumn<bool>("afterPreset");
        QTest::newRow("after Generate") << false;
        QTest::newRow("after a preset") << true;
    }

    void typingAfterClearGoesToTheText()
    {
        QFETCH(bool, afterPreset);
        ProgramFixture program;
        Main &main = program.start();
        // Focus checks need an active window, so the test waits for the main window to become
        // active before typing.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        type(program, QStringLiteral("HELLO"));
        goBtn(main)->click();
        if (afterPreset) {
            // The presets window is opened with its button and found as a top-level window, and
            // Load is clicked as a user would.
            main.findChild<QPushButton *>(QStringLiteral("PresetBtn"))->click();
            auto *presets = findTopLevel<PresetFrm>();
            QVERIFY(presets != nullptr);
            presets->findChild<QPushButton *>(QStringLiteral("LoadBtn"))->click();
            QVERIFY(main.isVisible());
            // What the window manager does for the window shown again.
            main.activateWindow();
            // Activation happens asynchronously, so QTRY_COMPARE polls until the main window is
            // the active one.
            QTRY_COMPARE(QApplication::activeWindow(), &main);
        }

        // Tab focus and a Space press click Clear the way a keyboard user would, while Clear holds
        // the focus it is about to lose by disabling itself.
        clearBtn(main)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(clearBtn(main), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), transText(main));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("HI"));
        QCOMPARE(transText(main)->toPlainText(), QStringLiteral("HI"));
        // The typed "HI" reaches the text box and the length box counts it as 2.
        QCOMPARE(text(program, u"TxtLengthBox"), QStringLiteral("2"));
    }

    // Typing and Delete in the result box must change nothing, while select-all and copy still
    // work on it.
    void resultCanBeCopiedButNotEdited()
    {
        ProgramFixture program;
        program.start();
        generate(program, QStringLiteral("HI"));
        auto *resText = program.find<QPlainTextEdit>(QStringLiteral("ResText"));
        resText->setFocus();

        QTest::keyClicks(resText, QStringLiteral("xyz"));
        QTest::keyClick(resText, Qt::Key_Delete);
        QTest::keyClick(resText, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(resText, Qt::Key_C, Qt::ControlModifier);

        // The text still equals HiResult after the attempted edits.
        QCOMPARE(resText->toPlainText(), HiResult);
        QVERIFY(program.find<QPlainTextEdit>(QStringLiteral("InfoBox"))->isReadOnly());
    }

    // A copy of the result is the result text exactly: its CR LF line breaks, as "Results
    // length" counts them, and plain text only, so no program can prefer another flavour.
    void copyingTheResultGivesItsPlainText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("wholeResult"); // select all, or the first two lines only

        // Each row gives the text to generate and whether all of the result is copied or only its
        // first two rows.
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
            // Ctrl+Home goes to the start, and each Shift+Down extends the selection by one row,
            // so the selection ends at the start of the third row and the copy ends with a line
            // break.
            QTest::keyClick(resText, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(resText, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(resText, Qt::Key_Down, Qt::ShiftModifier);
        }
        QTest::keyClick(resText, Qt::Key_C, Qt::ControlModifier);

        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied != nullptr);
        // The clipboard must offer exactly one format, text/plain.
        QCOMPARE(copied->formats(), QStringList{QStringLiteral("text/plain")});
        // The shown text separates rows with a lone LF, and SkipEmptyParts drops any empty piece
        // after a final break.
        const QStringList rows = resText->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        if (wholeResult) {
            // The expected copy puts a CR LF after every row, the last one included.
            QCOMPARE(copied->text(), rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
            // The copied length equals what the "Results length" box shows, so that box counts two
            // characters for each CR LF.
            QCOMPARE(QString::number(copied->text().size()), text(program, u"ResLengthBox"));
        } else {
            QCOMPARE(copied->text(),
                     rows.mid(0, 2).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        }
    }

    // Triggering the Quit action must make the fake platform record exactly one exit, with code 0.
    void quitEndsTheProgramAtOnce()
    {
        ProgramFixture program;
        program.start();
        program.find<QAction>(QStringLiteral("FileMenu_Quit"))->trigger();
        QCOMPARE(program.platform.exitCodes, QList<int>{0});
    }
};

QTEST_MAIN(MainWindowClearTest)
#include "tst_main_clear.moc"
