/*
 * Tests the Lettering page of the Options window: its defaults, its live sample, what it saves and
 * reloads, and how bad or missing stored fonts are reported. LetteringFixture builds on
 * OptionsFixture. It stores the given keys in the Lettering group, opens the window and switches
 * to the Lettering tab, and it switches again after each reopening. Tests drive the controls by
 * object name and read the saved values back through storedLettering. They check the messages that
 * the fake platform records, then call generate to see how the main window's next grid uses the
 * saved choice.
 */
#include "maincontrols.h"
#include "optionstestsupport.h"

#include <QAction>
#include <QFontComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace
{

const QString Lettering = u"Lettering"_s;
// A font file path set at build time; savesAFontFile expects its label to read
// "DejaVuSans-Bold.ttf", so the path must end in that file name.
const QString TestFont = QStringLiteral(MOSAIGRAM_TEST_FONT);

QString storedLettering(const QString &key)
{
    // The "(none)" fallback tells an absent key apart from a key stored as an empty string, which
    // is how a saved but unused File or Family appears.
    return GetSetting(SettingsKeys::Application, Lettering, key, u"(none)"_s);
}

// The program with its main window on screen and the Options window open on its Lettering
// page, after storing the given lettering keys.
struct LetteringFixture : OptionsFixture {
    // The pairs and the Lettering group name go to OptionsFixture, which stores them before the
    // window opens, so the page loads them on its first showing.
    explicit LetteringFixture(const QList<std::pair<QString, QString>> &stored = {})
        : OptionsFixture(stored, Lettering)
    {
        showLetteringPage();
    }

    // Each new window starts on another tab, so a reopened window has to be moved to the Lettering
    // page again before its controls are used.
    void open()
    {
        OptionsFixture::open();
        showLetteringPage();
    }
    // Tab index 4 is the Lettering page.
    void showLetteringPage() const { frm().OptTabs()->setCurrentIndex(4); }

    QRadioButton *blockRadio() const { return control<QRadioButton>("BlockLettersRadio"); }
    QRadioButton *fontRadio() const { return control<QRadioButton>("FontLettersRadio"); }
    QFontComboBox *fontCombo() const { return control<QFontComboBox>("LetteringFontCombo"); }
    QSpinBox *rowsSpin() const { return control<QSpinBox>("LetteringRowsSpin"); }
    // The sample is compared as an image; a label without a pixmap gives a null image.
    QImage sample() const { return control<QLabel>("LetteringSample")->pixmap().toImage(); }
    // Closes the window with OK and lets it finish closing.
    void ok()
    {
        click("OKBtn");
        settle();
    }

    // Types a text in the main window and presses Generate.
    void generate(const QString &text)
    {
        // The grid is built from whatever was saved by the last ok(), not from the open page.
        transText(*program.main)->setPlainText(text);
        goBtn(*program.main)->click();
    }
};

} // namespace

class OptionsLetteringTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnBlockLettersWithNothingStored()
    {
        LetteringFixture options;
        QVERIFY(options.window);
        // With nothing stored the page falls back to block letters, a disabled font box set to
        // Unifont, and 16 rows within the range 5 to 32, with no message shown.
        QVERIFY(options.blockRadio()->isChecked());
        QVERIFY(!options.fontCombo()->isEnabled());
        QCOMPARE(options.fontCombo()->currentFont().family(), u"Unifont"_s);
        QCOMPARE(options.rowsSpin()->value(), 16);
        QCOMPARE(options.rowsSpin()->minimum(), 5);
        QCOMPARE(options.rowsSpin()->maximum(), 32);
        QCOMPARE(options.control<QRadioButton>("BlockLettersRadio")->text(),
                 u"Block letters (A to Z)"_s);
        QCOMPARE(options.fontRadio()->text(), u"Letters from a font:"_s);
        QCOMPARE(options.control<QPushButton>("LetteringFontFileBtn")->text(), u"Font File..."_s);
        QCOMPARE(options.control<QLabel>("LetteringRowsLabel")->text(), u"Height in cells:"_s);
        QVERIFY(options.program.platform.messages.isEmpty());
    }

    // The sample follows every change, before anything is saved.
    void sampleShowsTheChoiceAtOnce()
    {
        LetteringFixture options;
        const QImage block = options.sample();
        QVERIFY(!block.isNull());
        options.fontRadio()->setChecked(true);
        // Picking the font radio alone already changes the picture, before any family is chosen.
        const QImage sixteen = options.sample();
        QVERIFY(sixteen != block);
        options.rowsSpin()->setValue(8);
        QVERIFY(options.sample() != sixteen);
        // Nothing is written until OK, so the Mode key is still absent.
        QCOMPARE(storedLettering(u"Mode"_s), u"(none)"_s);
    }

    void savesAndLoadsAFamily()
    {
        LetteringFixture options;
        options.fontRadio()->setChecked(true);
        options.fontCombo()->setCurrentFont(QFont(u"DejaVu Sans"_s));
        options.rowsSpin()->setValue(20);
        options.ok();
        QCOMPARE(storedLettering(u"Mode"_s), u"font"_s);
        QCOMPARE(storedLettering(u"Family"_s), u"DejaVu Sans"_s);
        // Saving a family writes File as an empty string rather than leaving the key absent.
        QCOMPARE(storedLettering(u"File"_s), QString());
        QCOMPARE(storedLettering(u"Rows"_s), u"20"_s);

        options.open();
        QVERIFY(options.fontRadio()->isChecked());
        QCOMPARE(options.fontCombo()->currentFont().family(), u"DejaVu Sans"_s);
        QCOMPARE(options.rowsSpin()->value(), 20);
    }

    // The file dialog goes through the platform.
    void savesAFontFile()
    {
        LetteringFixture options;
        // The file button stays disabled until the font radio is chosen.
        QVERIFY(!options.control<QPushButton>("LetteringFontFileBtn")->isEnabled());
        options.fontRadio()->setChecked(true);
        // The fake platform answers the next open-file dialog with this path and records the
        // dialog and its filter.
        options.program.platform.nextOpenFile = TestFont;
        options.click("LetteringFontFileBtn");
        QCOMPARE(options.program.platform.openDialogs.size(), 1);
        QVERIFY(options.program.platform.openDialogs.first().filter.contains(u"*.ttf"_s));
        QVERIFY(options.fontRadio()->isChecked());
        // The label shows only the file name, not the whole path.
        QCOMPARE(options.control<QLabel>("LetteringFileLabel")->text(), u"DejaVuSans-Bold.ttf"_s);
        options.ok();
        QCOMPARE(storedLettering(u"Mode"_s), u"font"_s);
        QCOMPARE(storedLettering(u"File"_s), TestFont);

        // A cancelled dialog keeps the file.
        options.open();
        // An empty answer acts as a cancelled dialog, and the file chosen earlier must survive it.
        options.program.platform.nextOpenFile.clear();
        options.click("LetteringFontFileBtn");
        options.ok();
        QCOMPARE(storedLettering(u"File"_s), TestFont);
    }

    void restoreDefaultsGoesBackToBlockLetters()
    {
        LetteringFixture options(
            {{u"Mode"_s, u"font"_s}, {u"File"_s, TestFont}, {u"Rows"_s, u"9"_s}});
        QVERIFY(options.fontRadio()->isChecked());
        // Restore Defaults resets only the page; the stored values change at OK, and File is then
        // written empty.
        options.click("LetDefBtn");
        QVERIFY(options.blockRadio()->isChecked());
        QCOMPARE(options.rowsSpin()->value(), 16);
        options.ok();
        QCOMPARE(storedLettering(u"Mode"_s), u"block"_s);
        QCOMPARE(storedLettering(u"File"_s), QString());
        QCOMPARE(storedLettering(u"Rows"_s), u"16"_s);
    }

    // Named as the other pages name a bad value, and shown with the default.
    void badStoredValuesAreNamed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("mode") << u"Mode"_s << u"fonts"_s;
        // 33 is one above the spin box maximum of 32.
        QTest::newRow("rows too many") << u"Rows"_s << u"33"_s;
        QTest::newRow("rows not a number") << u"Rows"_s << u"tall"_s;
    }

    void badStoredValuesAreNamed()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        LetteringFixture options({{key, value}});
        QVERIFY(options.window);
        const auto &messages = options.program.platform.messages;
        QCOMPARE(messages.size(), 1);
        // For example, key Rows with value 33 must produce a message containing: Rows holds "33".
        QVERIFY(messages.first().text.contains(u"%1 holds \"%2\""_s.arg(key, value)));
        QVERIFY(options.blockRadio()->isChecked());
        QCOMPARE(options.rowsSpin()->value(), 16);
    }

    // Generate letters with the stored font; a font that is gone is named, and nothing drawn.
    void generateUsesTheStoredChoice()
    {
        LetteringFixture options;
        options.fontRadio()->setChecked(true);
        options.fontCombo()->setCurrentFont(QFont(u"DejaVu Sans"_s));
        options.rowsSpin()->setValue(12);
        options.ok();
        // These Cyrillic letters lie outside the block letters A to Z, so only the font mode can
        // draw them.
        options.generate(u"ПРИВЕТ"_s);
        const MessageGrid &grid = options.program.functions.grid();
        // With 12 rows chosen the grid height must be above the block height of 5 and at most 13.
        QVERIFY(grid.GridHeight > 5 && grid.GridHeight <= 12 + 1);
        QCOMPARE(grid.Unrecognised, QString());

        // Back to block letters: the same text is unrecognised again.
        options.open();
        options.blockRadio()->setChecked(true);
        options.ok();
        options.generate(u"ПРИВЕТ"_s);
        // Block letters always give a grid 5 cells high, and the Cyrillic text is reported as
        // unrecognised.
        QCOMPARE(options.program.functions.grid().GridHeight, 5);
        QVERIFY(!options.program.functions.grid().Unrecognised.isEmpty());
    }

    void missingFontIsNamed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("family") << u"Family"_s << u"Gone Sans 1987"_s;
        QTest::newRow("file") << u"File"_s << u"/nonexistent/Gone.ttf"_s;
    }

    void missingFontIsNamed()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Font mode combined with a family or file that does not exist, so the page loads a choice
        // it cannot draw.
        LetteringFixture options({{u"Mode"_s, u"font"_s}, {key, value}});
        auto &messages = options.program.platform.messages;
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().icon, Platform::MessageIcon::Information);
        QVERIFY2(messages.first().text.contains(value), qPrintable(messages.first().text));
        // The page keeps the choice, so the sample says the same until another is picked.
        QVERIFY(options.fontRadio()->isChecked());
        // The sample label shows text naming the missing font instead of a picture.
        QVERIFY(options.control<QLabel>("LetteringSample")->text().contains(value));
        options.click("CancelBtn");
        // Runs pending deleteLater calls so the cancelled window is destroyed before the main
        // window is used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Opening the window already produced one message; clearing the list leaves only the
        // message from generating.
        messages.clear();
        options.generate(u"HI"_s);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().text.contains(value));
        // Nothing is drawn, so the grid must still equal a default-constructed MessageGrid.
        QCOMPARE(options.program.functions.grid(), MessageGrid{});
    }
};

QTEST_MAIN(OptionsLetteringTest)
#include "tst_options_lettering.moc"
