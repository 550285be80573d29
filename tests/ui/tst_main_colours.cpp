// The main window's number boxes: the verdict colours and the text readable on them.
#include "mainwindowtestsupport.h"

class MainWindowColoursTest : public MainWindowTestBase
{
    Q_OBJECT

private slots:
    void typingColoursTheLengthAndEnablesClear_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QColor>("colour"); // invalid: the normal box colour
        QTest::addColumn<bool>("clearEnabled");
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
        QTest::keyClick(transText(*program.main), Qt::Key_Backspace);

        auto *box = program.find<QLineEdit>(QStringLiteral("TxtLengthBox"));
        QCOMPARE(box->text(), QString::number(length));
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
            QTest::keyClick(transText(main), Qt::Key_Backspace);
            QTest::keyClick(transText(main), Qt::Key_Backspace);
        } else if (way >= 2) {
            generate(program, QStringLiteral("HI"));
            if (way == 3) {
                const Preset &heart = PresetTable::slot(1);
                main.ApplyPreset(heart.PresetRows, heart.PresetBG, heart.PresetFG,
                                 heart.PresetWidth, heart.PresetHeight);
            }
            clearBtn(main)->click();
        }
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox", u"TtlEmotiUsedBox",
                                     u"EmotiBGUsedBox", u"EmotiFGUsedBox"}) {
            auto *box = program.find<QLineEdit>(QString::fromUtf16(name));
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
            QTest::addRow("%s, green", desktop) << dark << 3 << 0;
            QTest::addRow("%s, yellow", desktop) << dark << 7 << 1;
            QTest::addRow("%s, red", desktop) << dark << 9 << 3;
            QTest::addRow("%s, normal", desktop) << dark << 0 << -1;
        }
    }

    void digitsReadableOnTheColours()
    {
        QFETCH(bool, darkDesktop);
        QFETCH(int, typed);
        QFETCH(int, resultRows);
        const QPalette desktop = QApplication::palette();
        const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        if (darkDesktop) {
            QPalette dark = desktop;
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
            program.main->CalculateIt(QStringLiteral("1"), QStringLiteral("6"));
        }
        for (const char16_t *name : {u"TxtLengthBox", u"ResLengthBox"}) {
            auto *box = program.find<QLineEdit>(QString::fromUtf16(name));
            const QPalette shown = box->palette();
            const double contrast = contrastRatio(shown.color(QPalette::Disabled, QPalette::Text),
                                                  shown.color(QPalette::Disabled, QPalette::Base));
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(
                                          box->objectName(), QString::number(contrast))));
        }
    }

    void calculateItShowsTheVerdict_data()
    {
        QTest::addColumn<int>("resultLength");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("advice");
        QTest::newRow("empty grid") << 0 << Green << adviceForFit();
        QTest::newRow("400") << 400 << Green << adviceForFit();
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
        grid.GridText = QString(resultLength / 2, u'0');
        if (resultLength % 2 == 1)
            grid.GridText += u'\r';
        program.main->CalculateIt(QStringLiteral("1"), QStringLiteral("6"));

        auto *box = program.find<QLineEdit>(QStringLiteral("ResLengthBox"));
        QCOMPARE(box->text(), QString::number(resultLength));
        QCOMPARE(shownBackground(box), colour);
        QCOMPARE(program.find<QPlainTextEdit>(QStringLiteral("InfoBox"))->toPlainText(), advice);
        QCOMPARE(text(program, u"EmotiBGUsedBox"), QString::number(resultLength / 2));
    }

    // The verdict colours as the program keeps colours: red + 256 * green + 65536 * blue.
    void verdictColoursByResultLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("colour");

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
};

QTEST_MAIN(MainWindowColoursTest)
#include "tst_main_colours.moc"
