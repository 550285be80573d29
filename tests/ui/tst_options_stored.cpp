// What the Options window shows for the values it finds stored: those that fit their
// controls, and those that do not, each named to the user.
#include "optionstestsupport.h"

// Tests of how the Options window loads stored values: values that fit their controls show as
// stored, and values that do not are named in one Error message and replaced on screen by their
// defaults.
class OptionsStoredValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheStoredOptions()
    {
        // Each digit of the expected "1201" follows its stored value: left margin 1, top margin 2,
        // line space 0 and extended characters 1. The value " 3", with its leading blank, still
        // picks emoticon 3.
        OptionsFixture options({{DefFGEmoti, QStringLiteral("20")},
                                {DefBGEmoti, QStringLiteral(" 3")},
                                {ShowLeftSpace, QStringLiteral("1")},
                                {ShowTopSpace, QStringLiteral("2")},
                                {SpaceBetweenLine, QStringLiteral("0")},
                                {ExtendedChars, QStringLiteral("1")},
                                // Written under one spelling, read under another.
                                {QStringLiteral("PREV_BGCOLOUR"), QStringLiteral("255")}});
        QVERIFY(options.window);
        QCOMPARE(options.picker("FGCombo")->currentText(), QStringLiteral("Thumbs up"));
        QCOMPARE(options.picker("BGCombo")->currentText(), QStringLiteral("Hot smiley"));
        QCOMPARE(checkStates(options), QStringLiteral("1201"));
        // A stored 255 shows as QColor(255, 0, 0), so red sits in the lowest byte. The row below
        // where 65280 (0xFF00) shows #00ff00 agrees.
        QCOMPARE(options.frm().swatchColour(), QColor(255, 0, 0));
        // No message means that every stored value fitted its control.
        QCOMPARE(options.program.platform.messages.size(), 0);
    }

    void storedValuesThatFitTheirControls_data()
    {
        // Each row gives a key, its stored text and what its control shows: a colour name for the
        // colour key, an emoticon name for a picker, or one check digit for anything else.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("colour") << PrevBGColourRead << u"65280.4"_s << u"#00ff00"_s;
        // Numbers that fit 32 bits but are no colour show white, as the preview shows them.
        QTest::newRow("largest 32-bit number")
            << PrevBGColourRead << u"2147483647"_s << u"#ffffff"_s;
        QTest::newRow("smallest 32-bit number")
            << PrevBGColourRead << u"-2147483648"_s << u"#ffffff"_s;
        QTest::newRow("just beyond white") << PrevBGColourRead << u"16777216"_s << u"#ffffff"_s;
        QTest::newRow("colour rounding into range")
            << PrevBGColourRead << u"2147483647.4"_s << u"#ffffff"_s;
        // Text that names a colour is not read as one: "white" shows as #000000, the colour of 0,
        // with no message.
        QTest::newRow("colour as text") << PrevBGColourRead << u"white"_s << u"#000000"_s;
        // Check boxes round the stored number: 1.4 gives 1 and 0.5 gives 0, with the half going to
        // the even neighbour. A 2 is kept as its own state.
        QTest::newRow("check box rounded to 1") << ShowLeftSpace << u"1.4"_s << u"1"_s;
        QTest::newRow("check box half rounds to even") << ShowTopSpace << u"0.5"_s << u"0"_s;
        QTest::newRow("check box greyed") << SpaceBetweenLine << u"2"_s << u"2"_s;
        QTest::newRow("extended characters on") << ExtendedChars << u" 1"_s << u"1"_s;
        QTest::newRow("extended characters rounded to 0") << ExtendedChars << u"0.4"_s << u"0"_s;
        // Only the leading number counts. "7 smileys" picks emoticon 7, and "  20" skips its
        // blanks to pick 20, the highest accepted.
        QTest::newRow("emoticon with trailing text")
            << DefFGEmoti << u"7 smileys"_s << u"Embarrassed smiley"_s;
        QTest::newRow("emoticon after blanks") << DefBGEmoti << u"  20"_s << u"Thumbs up"_s;
    }

    void storedValuesThatFitTheirControls()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        // Only this one key is stored, so every other option loads its default.
        OptionsFixture options({{key, value}});
        QVERIFY(options.window);
        QCOMPARE(options.program.platform.messages.size(), 0);
        QVERIFY(!options.program.platform.exited());

        // The key decides which control is read. For a check box, the key's index in CheckKeys
        // picks its digit in checkStates.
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
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named"); // the key as the message names it
        // The repaired value is the default that Apply writes. Each is the value that reads back
        // as the default shown.
        QTest::addColumn<QString>("repaired");
        QTest::newRow("margin 5") << ShowLeftSpace << u"5"_s << ShowLeftSpace << u"0"_s;
        QTest::newRow("margin -1") << ShowTopSpace << u"-1"_s << ShowTopSpace << u"0"_s;
        QTest::newRow("space 3") << SpaceBetweenLine << u"3"_s << SpaceBetweenLine << u"1"_s;
        QTest::newRow("extended 5") << ExtendedChars << u"5"_s << ExtendedChars << u"0"_s;
        QTest::newRow("check box beyond 16 bits")
            << ShowLeftSpace << u"65537"_s << ShowLeftSpace << u"0"_s;
        // 2.5000001 rounds up to 3, which is outside what a check box holds, so it is refused like
        // 5.
        QTest::newRow("check box rounded to 3")
            << ShowLeftSpace << u"2.5000001"_s << ShowLeftSpace << u"0"_s;
        QTest::newRow("foreground 0") << DefFGEmoti << u"0"_s << DefFGEmoti << u"6"_s;
        QTest::newRow("foreground 21") << DefFGEmoti << u"21"_s << DefFGEmoti << u"6"_s;
        QTest::newRow("background as text") << DefBGEmoti << u"abc"_s << DefBGEmoti << u"1"_s;
        QTest::newRow("background empty") << DefBGEmoti << u""_s << DefBGEmoti << u"1"_s;
        // A colour fault is named under PrevBgColourWritten, not under the key it was read from.
        QTest::newRow("colour beyond 32 bits")
            << PrevBGColourRead << u"2147483648"_s << PrevBgColourWritten << u"16777215"_s;
        QTest::newRow("colour below 32 bits")
            << PrevBGColourRead << u"-2147483649"_s << PrevBgColourWritten << u"16777215"_s;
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
        // The structured binding is a reference, so only the entry for the key under test takes
        // the misfit value in the list itself.
        for (auto &[storedKey, storedValue] : stored) {
            if (storedKey == key)
                storedValue = value;
        }
        OptionsFixture options(stored);
        const FakePlatform &platform = options.program.platform;
        QVERIFY(options.window);
        QVERIFY(options.frm().isVisible());
        QVERIFY(!options.program.main->isVisible());
        QVERIFY(!platform.exited());
        // One message for the one misfit value, raised while opening and before any click.
        QCOMPARE(platform.messages.size(), 1);
        // For example, with ShowLeftSpace holding "5", the second line reads: ShowLeftSpace holds
        // "5" in <settings path>; its default is shown instead.
        QCOMPARE(platform.messages.first().text,
                 LoadError + u"\n"_s + named + u" holds \""_s + value + u"\" in "_s +
                     settingsFilePath(Application) + u"; its default is shown instead."_s);
        QCOMPARE(platform.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(platform.messages.first().icon, Platform::MessageIcon::Critical);

        // These are what the other stored values show: 20, 18, "1101" and 255 as red. Only the
        // entry for the key under test switches to its default below.
        QStringList expected = {u"Thumbs up"_s, u"Sun"_s, u"1101"_s, QColor(255, 0, 0).name()};
        if (key == DefFGEmoti)
            expected[0] = u"Angry smiley"_s;
        else if (key == DefBGEmoti)
            expected[1] = u"Open-mouthed smiley"_s;
        else if (key == PrevBGColourRead)
            expected[3] = QColor(Qt::white).name();
        else
            expected[2][CheckKeys.indexOf(key)] = repaired.at(0);
        const QStringList shown = {options.picker("FGCombo")->currentText(),
                                   options.picker("BGCombo")->currentText(), checkStates(options),
                                   options.frm().swatchColour().name()};
        QCOMPARE(shown, expected);
        // Opening writes nothing; Apply mends the file, and the next opening finds no fault.
        QCOMPARE(TemporarySettings::stored(key), value);
        options.click("ApllyBtn");
        QCOMPARE(TemporarySettings::stored(key), repaired);
        options.click("CancelBtn");
        // settle lets the closing finish before the window is opened again.
        options.settle();
        options.open();
        QVERIFY(options.window);
        // Messages add up across openings. A count still at one means that the second opening read
        // the repaired value and raised nothing.
        QCOMPARE(platform.messages.size(), 1);
    }

    // Several faulty values: one message, one line each; the main window and the translator go
    // on reading them as they always have.
    void everyValueThatDoesNotFitIsNamedInOneMessage()
    {
        // The foreground fault is stored second, yet it is named first below. The message lines do
        // not follow the order of this list.
        OptionsFixture options({{ShowLeftSpace, u"5"_s}, {DefFGEmoti, u"21"_s}});
        const FakePlatform &platform = options.program.platform;
        QCOMPARE(platform.messages.size(), 1);
        const QStringList lines = platform.messages.first().text.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), LoadError);
        QVERIFY(lines.at(1).startsWith(DefFGEmoti + u" holds \"21\""_s));
        QVERIFY(lines.at(2).startsWith(ShowLeftSpace + u" holds \"5\""_s));

        // Cancel writes nothing, so the misfit values stay stored for the main window to read.
        options.click("CancelBtn");
        options.settle();
        Main &main = *options.program.main;
        // Once the Options window is gone, the picker shows the default, Angry smiley, for the
        // out-of-range 21.
        QCOMPARE(options.program.find<QComboBox>(u"FGCombo"_s)->currentText(),
                 QStringLiteral("Angry smiley"));
        transText(main)->setPlainText(u"I"_s);
        goBtn(main)->click();
        QCOMPARE(options.program.functions.grid().GridWidth, 3); // "I" without side margins
        // The misfit "5" is still stored after Cancel.
        QCOMPARE(TemporarySettings::stored(ShowLeftSpace), u"5"_s);
    }
};

QTEST_MAIN(OptionsStoredValuesTest)
#include "tst_options_stored.moc"
