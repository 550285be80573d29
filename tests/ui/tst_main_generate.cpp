// Generate in the main window: the result, what it cannot draw, refusals and failures, the
// picks it draws with and how often it reads the stored options.
#include "mainwindowtestsupport.h"

// Each slot builds its own fixture, so nothing carries over from one test to the next; translation
// results are read through the grid that the fixture's functions hold.
class MainWindowGenerateTest : public MainWindowTestBase
{
    Q_OBJECT

private slots:
    // Generate with an empty text box shows one information message and does nothing else: the
    // grid, the current picks and the length box all stay as they were.
    void generateRefusesAnEmptyText()
    {
        ProgramFixture program;
        program.start();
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
        // An empty CurrentBG shows that the picks are not recorded when the text is refused.
        QCOMPARE(program.main->CurrentBG(), QString());
        QCOMPARE(text(program, u"ResLengthBox"), QStringLiteral("0"));
    }

    // "HI" with the start-up picks, BG "1" and FG "6", gives HiResult of 90 characters and 40
    // emoticons, 19 background and 21 foreground (19 + 21 = 40).
    void generateShowsTheResult()
    {
        ProgramFixture program;
        program.start();
        type(program, QStringLiteral("HI"));
        goBtn(*program.main)->click();

        QVERIFY(program.platform.messages.isEmpty());
        QCOMPARE(program.main->CurrentBG(), QStringLiteral("1"));
        QCOMPARE(program.main->CurrentFG(), QStringLiteral("6"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("ResText"))->toPlainText(), HiResult);
        QCOMPARE(text(program, u"TxtLengthBox"), QStringLiteral("2"));
        QCOMPARE(text(program, u"ResLengthBox"), QStringLiteral("90"));
        QCOMPARE(text(program, u"TtlEmotiUsedBox"), QStringLiteral("40"));
        QCOMPARE(text(program, u"EmotiBGUsedBox"), QStringLiteral("19"));
        QCOMPARE(text(program, u"EmotiFGUsedBox"), QStringLiteral("21"));
        QCOMPARE(text(program, u"UnRecogBox"), QStringLiteral("{none}"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("InfoBox"))->toPlainText(),
                 adviceForFit());
        // The box is green because 90 lies within the 0 to 400 band that
        // calculateItShowsTheVerdict checks.
        QCOMPARE(shownBackground(program.find<QLineEdit>(QStringLiteral("ResLengthBox"))), Green);
        // Generate switches nothing on or off.
        QVERIFY(transText(*program.main)->isEnabled());
        QVERIFY(goBtn(*program.main)->isEnabled());
        QVERIFY(clearBtn(*program.main)->isEnabled());
    }

    // Enter presses the focused button, as in every window of the program.
    void enterPressesTheFocusedButton()
    {
        // With Generate focused, Return must produce the same result as a click.
        ProgramFixture program;
        program.start();
        type(program, QStringLiteral("HI"));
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
        // Each entry is quoted and separated by ", "; these rows mix right-to-left letters,
        // Arabic-Indic digits and neutral punctuation, whose order a bidirectional layout could
        // reverse.
        QTest::newRow("Hebrew") << QStringLiteral("HI \u05D0\u05D1!")
                                << QStringLiteral("'\u05D0', '\u05D1', '!'");
        QTest::newRow("Arabic digits")
            << QStringLiteral("\u0661\u0662A") << QStringLiteral("'\u0661', '\u0662'");
        QTest::newRow("a right-to-left override")
            << QStringLiteral("A\u202E!?") << QStringLiteral("'\u202E', '!', '?'");
        // Plain Latin punctuation is the control case, with no right-to-left characters.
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

        // The tool tip is parsed as rich text, and the list is compared with its plain text.
        QTextDocument tip;
        tip.setHtml(box->toolTip());
        // Both the tool tip and the box text must give the list once they are passed through
        // withoutDirectionMarks.
        QCOMPARE(withoutDirectionMarks(tip.toPlainText()), list);
        QCOMPARE(withoutDirectionMarks(box->text()), list);

        // Every separator lies to the right of the one before it.
        int previous = -1;
        // The loop walks each comma in the box text, moves the cursor there and reads the cursor's
        // on-screen x position.
        for (qsizetype at = box->text().indexOf(u','); at >= 0;
             at = box->text().indexOf(u',', at + 1)) {
            box->setCursorPosition(static_cast<int>(at));
            const int x = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
            // The test fails if a comma is drawn at or left of the comma before it; starting
            // previous at -1 lets the first comma sit anywhere.
            QVERIFY2(x > previous, qPrintable(QStringLiteral("%1 after %2").arg(x).arg(previous)));
            previous = x;
        }
        // Every row has at least two entries, so at least one comma was measured, and the last
        // comma must lie right of the box's left edge.
        QVERIFY(previous > 0);
    }

    void toolTipShowsTheWholeLongList()
    {
        ProgramFixture program;
        program.start();
        // Fifty digits form the longest text the refusal message allows, and every digit is
        // expected to be listed.
        const QString typed = QStringLiteral("0123456789").repeated(5);
        generate(program, typed);
        auto *box = program.find<QLineEdit>(QStringLiteral("UnRecogBox"));
        QStringList entries;
        for (const QChar c : typed)
            entries << QStringLiteral("'%1'").arg(c);
        QTextDocument tip;
        tip.setHtml(box->toolTip());
        // The list has 50 quoted entries of 3 characters joined by 49 separators of 2, so 248
        // characters in all.
        QCOMPARE(tip.toPlainText(), entries.join(QStringLiteral(", ")));
        // More than the box can show.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
    }

    // Lower case "hi" gives the same 90-character result as "HI", and only "!" and "?" are listed.
    void generateListsWhatItCannotDraw()
    {
        ProgramFixture program;
        program.start();
        generate(program, QStringLiteral("hi!?"));
        QCOMPARE(text(program, u"UnRecogBox"), QStringLiteral("'!', '?'"));
        QCOMPARE(text(program, u"ResLengthBox"), QStringLiteral("90"));
    }

    void lineBreaksReachTheTranslatorAsCrLf_data()
    {
        // Each row ends the first line differently: Enter, Shift+Enter, or a pasted line feed.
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
            // The clipboard holds a lone LF, which is pasted with Ctrl+V.
            QApplication::clipboard()->setText(QStringLiteral("\n"));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(edit, Qt::Key_Return,
                            breakKind == 1 ? Qt::ShiftModifier : Qt::NoModifier);
        }
        type(program, QStringLiteral("A"));
        // "HI", a break and "A" count as 5, so every kind of break counts as the two characters of
        // CR LF.
        QCOMPARE(text(program, u"TxtLengthBox"), QStringLiteral("5"));

        goBtn(*program.main)->click();
        // One line of HI, its blank row, one line of A.
        QCOMPARE(program.functions.grid().GridHeight, 11);
        QCOMPARE(program.functions.grid().GridWidth, 8);
        // The break is not listed as something that cannot be drawn.
        QVERIFY(program.functions.grid().Unrecognised.isEmpty());
    }

    void refusedTextLeavesTheResultAsItWas()
    {
        // The text box cannot hold more than the translator takes, so let the translator refuse.
        bool refuse = false;
        // The custom translator clears the grid on every call, then either refuses or runs
        // translateText, depending on the flag.
        CustomTranslatorFixture program(
            [&refuse](const QString &text, const LayoutOptions &options, MessageGrid &grid) {
                grid.clear();
                return !refuse && translateText(text, options, grid);
            });
        auto *fgCombo = program.main.findChild<QComboBox *>(QStringLiteral("FGCombo"));
        auto *resText = program.main.findChild<QPlainTextEdit *>(QStringLiteral("ResText"));
        transText(program.main)->setPlainText(QStringLiteral("HI"));
        goBtn(program.main)->click();

        // The first Generate succeeds; after that every translation is refused, and the FG picker
        // moves to index 19.
        refuse = true;
        fgCombo->setCurrentIndex(19);
        goBtn(program.main)->click();

        // A refusal shows one "Error" message with the exclamation icon, and the result text and
        // its length stay as the first Generate left them.
        QCOMPARE(program.platform.messages.size(), 1);
        QCOMPARE(program.platform.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(program.platform.messages.first().icon, Platform::MessageIcon::Exclamation);
        QCOMPARE(resText->toPlainText(), HiResult);
        QCOMPARE(program.main.findChild<QLineEdit *>(QStringLiteral("ResLengthBox"))->text(),
                 QStringLiteral("90"));
        // The picks were recorded before the translation was refused.
        QCOMPARE(program.main.CurrentFG(), QStringLiteral("20"));
        // The grid is empty because the custom translator cleared it before refusing.
        QCOMPARE(program.functions.grid(), MessageGrid{});
    }

    // An exception from the translator shows one critical message and ends the program with a
    // non-zero exit code, before any length is shown.
    void unexpectedFailureEndsTheProgram()
    {
        CustomTranslatorFixture program(
            [](const QString &, const LayoutOptions &, MessageGrid &) -> bool {
                throw std::runtime_error("broken font");
            });
        transText(program.main)->setPlainText(QStringLiteral("HI"));
        goBtn(program.main)->click();

        QCOMPARE(program.platform.messages.size(), 1);
        QCOMPARE(program.platform.messages.first().text,
                 QStringLiteral("An unknown error occured during translation."));
        QCOMPARE(program.platform.messages.first().icon, Platform::MessageIcon::Critical);
        QVERIFY(program.platform.exited());
        QVERIFY(program.platform.exitCodes.first() != 0);
        QCOMPARE(program.main.findChild<QLineEdit *>(QStringLiteral("ResLengthBox"))->text(),
                 QStringLiteral("0"));
    }

    // CalculateIt draws a grid set directly: each '0' cell takes the BG pick "14" and each '1'
    // cell the FG pick "12", and it records both picks.
    void calculateItDrawsWithThePicksItIsGiven()
    {
        ProgramFixture program;
        program.start();
        MessageGrid &grid = program.functions.grid();
        grid.GridText = QStringLiteral("01\r\n10");
        grid.Unrecognised = QStringLiteral("'#', '?");
        program.main->CalculateIt(QStringLiteral("14"), QStringLiteral("12"));

        QCOMPARE(program.main->CurrentBG(), QStringLiteral("14"));
        QCOMPARE(program.main->CurrentFG(), QStringLiteral("12"));
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("ResText"))->toPlainText(),
                 QStringLiteral(":'((6)\n(6):'("));
        // Two rows of 6 characters plus one CR LF give 14; the shown text uses a lone LF instead.
        QCOMPARE(text(program, u"ResLengthBox"), QStringLiteral("14"));
        QCOMPARE(text(program, u"TtlEmotiUsedBox"), QStringLiteral("4"));
        QCOMPARE(text(program, u"EmotiFGUsedBox"), QStringLiteral("2"));
        QCOMPARE(text(program, u"EmotiBGUsedBox"), QStringLiteral("2"));
        QCOMPARE(text(program, u"UnRecogBox"), QStringLiteral("'#', '?'"));
        // The pickers show what the user chose, not the picks of the grid.
        QCOMPARE(program.find<QComboBox>(QStringLiteral("FGCombo"))->currentIndex(), 5);
    }

    // Changing the pickers or typing leaves the result and the current picks alone until the next
    // Generate uses the new picks.
    void pickerChangesWaitForTheNextGenerate()
    {
        ProgramFixture program;
        program.start();
        generate(program, QStringLiteral("HI"));
        auto *resText = program.find<QPlainTextEdit>(QStringLiteral("ResText"));

        program.find<QComboBox>(QStringLiteral("FGCombo"))->setCurrentIndex(19);
        program.find<QComboBox>(QStringLiteral("BGCombo"))->setCurrentIndex(14);
        type(program, QStringLiteral("X"));
        QCOMPARE(resText->toPlainText(), HiResult);
        QCOMPARE(program.main->CurrentFG(), QStringLiteral("6"));
        QCOMPARE(program.main->CurrentBG(), QStringLiteral("1"));

        generate(program, QStringLiteral("HI"));
        // BG index 14 and FG index 19 give picks "15" and "20", and the first row is drawn with
        // them.
        QVERIFY(resText->toPlainText().startsWith(QStringLiteral("(Y)(L)(L)(Y)(L)(Y)(Y)(Y)\n")));
        QCOMPARE(program.main->CurrentFG(), QStringLiteral("20"));
        QCOMPARE(program.main->CurrentBG(), QStringLiteral("15"));
    }

    // A large settings file costs one reading per step the user takes, not one per option.
    void readsTheStoredOptionsOncePerStep()
    {
        ProgramFixture program;
        // One option is stored before start, so every step runs with a settings file that holds a
        // value.
        TemporarySettings::store(SettingsKeys::ShowLeftSpace, QStringLiteral("1"));
        // The lambda counts the settings file reads made during a single step.
        const auto readsDuring = [](const std::function<void()> &step) {
            const int before = settingsFileReads();
            step();
            return settingsFileReads() - before;
        };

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
        // None of these steps shows a message.
        QVERIFY(program.platform.messages.isEmpty());
    }
};

QTEST_MAIN(MainWindowGenerateTest)
#include "tst_main_generate.moc"
