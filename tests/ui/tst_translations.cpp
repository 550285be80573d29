// Every window in every language the program speaks: the translation loads, and each caption,
// label, check box, radio button, button, tab, menu title and column header fits the control
// that shows it, measured with the control's own font and style, as laid out at fixed places.

#include "uitestsupport.h"

#include "lettering.h"
#include "mosaigramrenderer.h"
#include "prevfrm.h"
#include "programlanguage.h"
#include "programstyle.h"
#include "roundedframe.h"
#include "sharewindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

// The width a control's text needs, with "&" marking an access key as the control shows it.
int textWidth(const QWidget &control, const QString &text)
{
    // Measures the text as displayed, so an access-key "&" adds no width: "&Save" is measured as
    // "Save".
    return control.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// Formats one failure line as window/control, the text, and the needed and available widths, using
// object names.
QString describe(const QWidget &control, const QString &text, int needed, int available)
{
    const QWidget *window = control.window();
    return QStringLiteral("%1/%2: \"%3\" needs %4 px, has %5 px")
        .arg(window->objectName(), control.objectName(), text)
        .arg(needed)
        .arg(available);
}

// Every text in the window that is wider than its control can show.
QStringList clippedTexts(QWidget &window)
{
    QStringList clipped;
    const auto check = [&clipped](const QWidget &control, const QString &text, int available) {
        const int needed = textWidth(control, text);
        // Empty texts never count as clipped, whatever width they are given.
        if (!text.isEmpty() && needed > available)
            clipped << describe(control, text, needed, available);
    };

    for (QLabel *label : window.findChildren<QLabel *>()) {
        // isVisibleTo skips labels hidden inside the window even while the window itself is not on
        // screen.
        if (label->text().isEmpty() || !label->isVisibleTo(&window))
            continue;
        if (!label->wordWrap()) {
            // The margin applies on both sides, so it is subtracted twice from the contents width.
            check(*label, label->text(), label->contentsRect().width() - 2 * label->margin());
            continue;
        }
        // Wrapped text: every line within the label's height.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            clipped << QStringLiteral("%1/%2: \"%3\" needs %4 px high, has %5 px")
                           .arg(window.objectName(), label->objectName(), label->text())
                           .arg(needed)
                           .arg(label->height());
    }
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Measured against the style's contents rectangle, which excludes the button's frame and
        // padding.
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        check(*button, button->text(), contents.width());
    }
    // Check boxes and radio buttons are measured against the style's text rectangle, which leaves
    // out the indicator.
    const auto checkIndicatorButton = [&check](QAbstractButton *button, QStyle::SubElement text) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        check(*button, button->text(),
              button->style()->subElementRect(text, &option, button).width());
    };
    for (QCheckBox *box : window.findChildren<QCheckBox *>())
        checkIndicatorButton(box, QStyle::SE_CheckBoxContents);
    for (QRadioButton *radio : window.findChildren<QRadioButton *>())
        checkIndicatorButton(radio, QStyle::SE_RadioButtonContents);
    for (QGroupBox *frame : window.findChildren<QGroupBox *>()) {
        // Only RoundedFrame group boxes are checked; other group boxes are skipped.
        if (auto *rounded = qobject_cast<RoundedFrame *>(frame)) {
            // The caption sits in the top line, which keeps a rounded corner at each end.
            const int available = frame->width() - 2 * rounded->captionRect().left();
            if (rounded->captionRect().width() > available)
                clipped << describe(*frame, frame->title(), rounded->captionRect().width(),
                                    available);
        }
    }
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        // A strip wider than its place would hide tabs behind scroll arrows.
        const int needed = tabs->tabBar()->sizeHint().width();
        if (needed > tabs->width())
            clipped << describe(*tabs, QStringLiteral("the tab strip"), needed, tabs->width());
    }
    for (QMenuBar *menuBar : window.findChildren<QMenuBar *>()) {
        const QList<QAction *> menus = menuBar->actions();
        // right() is inclusive, so a last menu ending at pixel width − 1 still fits, and the
        // needed width is reported as right() + 1.
        if (!menus.isEmpty() && menuBar->actionGeometry(menus.last()).right() >= menuBar->width())
            clipped << describe(*menuBar, menus.last()->text(),
                                menuBar->actionGeometry(menus.last()).right() + 1,
                                menuBar->width());
    }
    for (QTreeWidget *list : window.findChildren<QTreeWidget *>()) {
        const QHeaderView *header = list->header();
        for (int column = 0; column < list->columnCount(); ++column) {
            const QString text = list->headerItem()->text(column);
            // Each column title is measured against its header section's width less 8 pixels.
            check(*header, text, header->sectionSize(column) - 8);
        }
    }
    for (QComboBox *picker : window.findChildren<QComboBox *>()) {
        // The closed box shows the picked name beside its picture.
        QStyleOptionComboBox option;
        option.initFrom(picker);
        const QRect field = picker->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, picker);
        for (int index = 0; index < picker->count(); ++index) {
            const bool picture = !picker->itemIcon(index).isNull();
            // Items with an icon lose the icon's width plus 4 pixels from the edit field; items
            // without one get the whole field.
            const int available = field.width() - (picture ? picker->iconSize().width() + 4 : 0);
            check(*picker, picker->itemText(index), available);
        }
    }
    return clipped;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyLanguageIsBuiltIn();
    void userLanguageChoosesTranslation_data();
    void userLanguageChoosesTranslation();
    void everyTextFits_data();
    void everyTextFits();
    void pictureAndLetteringMessagesFollow();

private:
    // Builds a program, opens each window in turn and returns every clipped-text line, including
    // lines for windows that failed to open.
    QStringList windowsClipped();
};

void TestTranslations::initTestCase()
{
    // Set once for the whole run, so every measurement uses the program's own style.
    QApplication::setStyle(new ProgramStyle);
}

void TestTranslations::cleanup()
{
    // Returning to English and closing every top-level window keeps one test row's language and
    // windows from affecting the next.
    installTranslations(QLocale(QLocale::English));
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
}

void TestTranslations::everyLanguageIsBuiltIn()
{
    // Sorted, so the comparison does not depend on the order the languages are listed in.
    QStringList languages = translatedLanguages();
    languages.sort();
    QCOMPARE(languages,
             (QStringList{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                          QStringLiteral("pt_BR"), QStringLiteral("ru")}));
}

// The user's languages in order of preference, as QLocale reads them from LANGUAGE and LANG.
void TestTranslations::userLanguageChoosesTranslation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("goCaption");

    // An empty language means no translation was installed: English, "C" and an untranslated
    // locale all show the English caption.
    QTest::newRow("English") << "en_US"
                             << ""
                             << "Generate Mosaigram";
    QTest::newRow("C") << "C"
                       << ""
                       << "Generate Mosaigram";
    QTest::newRow("no translation") << "it_IT"
                                    << ""
                                    << "Generate Mosaigram";
    QTest::newRow("German") << "de_DE"
                            << "de"
                            << "Mosaigramm erzeugen";
    // A regional variant without its own translation falls back to the language, while pt_BR is
    // matched with its region.
    QTest::newRow("Austrian German") << "de_AT"
                                     << "de"
                                     << "Mosaigramm erzeugen";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "pt_BR"
                                          << "Gerar mosaigrama";
    QTest::newRow("Russian") << "ru_RU"
                             << "ru"
                             << "Создать мозаиграмму";
}

void TestTranslations::userLanguageChoosesTranslation()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, goCaption);

    // installTranslations returns the code of the translation it loaded, or an empty string when
    // none applies.
    QCOMPARE(installTranslations(QLocale(locale)), language);
    ProgramFixture program;
    Main &main = program.start();
    QCOMPARE(goBtn(main)->text(), goCaption);
}

// The picture's and the lettering's messages reach the windows' message boxes: they speak the
// windows' language, and English again without a translation (as in the command-line tool).
void TestTranslations::pictureAndLetteringMessagesFollow()
{
    // Produces two errors on each call, from rendering an empty grid and from a lettering choice
    // one row below the minimum. Calling it after each install shows the texts are translated when
    // produced, not when first loaded.
    const auto messages = [] {
        LetteringChoice tooShort;
        tooShort.rows = LetteringChoice::MinRows - 1;
        return QStringList{renderMosaigram(MessageGrid{}, 1, 2, RenderOptions{}).error,
                           LetteringFont::open(tooShort).error()};
    };
    installTranslations(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(messages(), (QStringList{QStringLiteral("Es gibt kein Mosaigramm zum Zeichnen."),
                                      QStringLiteral("Die Höhe in Zellen muss eine ganze Zahl "
                                                     "von 5 bis 32 sein.")}));
    installTranslations(QLocale(QLocale::English));
    QCOMPARE(messages(),
             (QStringList{QStringLiteral("There is no Mosaigram to draw."),
                          QStringLiteral("The height in cells must be a whole number from 5 to "
                                         "32.")}));
}

void TestTranslations::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    // The English row installs nothing and measures the untranslated texts.
    QTest::newRow("en") << QString();
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::everyTextFits()
{
    QFETCH(QString, language);
    if (!language.isEmpty())
        QCOMPARE(installTranslations(QLocale(language)), language);
    QStringList clipped = windowsClipped();
    // The same windows are measured in several states, so an unchanged control can report the same
    // line more than once.
    clipped.removeDuplicates();
    // Fails once with every clipped text listed, rather than at the first.
    if (!clipped.isEmpty())
        QFAIL(qPrintable(clipped.join(u'\n')));
}

// Opens every window in the states that change its texts and collects what does not fit.
QStringList TestTranslations::windowsClipped()
{
    ProgramFixture program;
    Main &main = program.start();
    QStringList clipped = clippedTexts(main);

    // A result with characters left unrecognised.
    transText(main)->setPlainText(QStringLiteral("HI 1!"));
    goBtn(main)->click();
    clipped << clippedTexts(main);

    const auto trigger = [&main](const char *name) {
        main.findChild<QAction *>(QString::fromLatin1(name))->trigger();
    };
    trigger("ViewMenu_Prev");
    // The preview may fail to open; that becomes a failure line rather than a null dereference.
    if (QWidget *preview = main.previewWindow())
        clipped << clippedTexts(*preview);
    else
        clipped << QStringLiteral("the preview did not open");

    // Measures and closes the first visible top-level window with the given object name, so the
    // next trigger finds only its own window.
    const auto standIn = [&clipped](const char *objectName) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName() == QLatin1String(objectName)) {
                clipped << clippedTexts(*window);
                window->close();
                return;
            }
        }
        clipped << QStringLiteral("%1 did not open").arg(QLatin1String(objectName));
    };
    trigger("ViewMenu_Opt");
    standIn("OptionsFrm");
    main.findChild<QPushButton *>(QStringLiteral("PresetBtn"))->click();
    standIn("PresetFrm");
    trigger("HelpMenu_Abt");
    standIn("AboutFrm");
    trigger("FileMenu_Share");
    if (QWidget *share = main.shareWindow()) {
        // As it opens on a screen with room for it (on a small one its lists get narrower).
        share->resize(860, 720);
        // Several rounds of event processing let posted resize and layout events run before
        // anything is measured.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        clipped << clippedTexts(*share);
        // The longest sentences under the custom texts.
        auto *style = share->findChild<QComboBox *>(QStringLiteral("StyleCombo"));
        style->setCurrentIndex(style->findData(QStringLiteral("custom")));
        // Sets each custom box to a single character, a right-to-left override or a Hebrew letter.
        // textEdited is emitted by hand because setText does not emit it, so the window reacts as
        // it would to typing.
        for (const auto &[name, text] :
             {std::pair{"CustomFGBox", u"\u202Ea"_s}, std::pair{"CustomBGBox", u"\u05D0"_s}}) {
            auto *box = share->findChild<QLineEdit *>(QLatin1String(name));
            box->setText(text);
            emit box->textEdited(text);
        }
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        // The window is measured again after the custom texts change what it shows.
        clipped << clippedTexts(*share);
    } else
        clipped << QStringLiteral("the Share window did not open");
    return clipped;
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
