// What screen readers and access keys find in every window: each label is the buddy of the
// control it names, and the pictures carry names.
#include "uitestsupport.h"

#include "prevfrm.h"
#include "standinwindow.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// Opens a window as the user does and returns it: the main window itself, or the window an
// item or button of it opens.
QWidget *openWindow(ProgramFixture &program, const QString &opener)
{
    if (opener.isEmpty())
        return program.main.get();
    if (auto *action = program.find<QAction>(opener)) {
        action->trigger();
        if (opener == u"ViewMenu_Prev"_s)
            return program.main->previewWindow();
    } else {
        program.find<QPushButton>(opener)->click();
    }
    return findTopLevel<StandInWindow>();
}

// The labels that name a control of their window, by the control's name; a label missing
// here must name nothing.
using Pairs = QList<std::pair<QString, QString>>;

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyLabelIsTheBuddyOfWhatItNames_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QStringList>("standalone"); // labels that name no control

        QTest::newRow("main window") << QString()
                                     << Pairs{{u"Label1"_s, u"FGCombo"_s},
                                              {u"Label2"_s, u"BGCombo"_s},
                                              {u"TxtLengthLabel"_s, u"TxtLengthBox"_s},
                                              {u"ResLengthLabel"_s, u"ResLengthBox"_s},
                                              {u"TtlEmotiUsedLabel"_s, u"TtlEmotiUsedBox"_s},
                                              {u"EmotiBGUsedLabel"_s, u"EmotiBGUsedBox"_s},
                                              {u"EmotiFGUsedLabel"_s, u"EmotiFGUsedBox"_s},
                                              {u"UnRecogLabel"_s, u"UnRecogBox"_s},
                                              {u"InfoLabel"_s, u"InfoBox"_s}}
                                     << QStringList();
        QTest::newRow("preview") << u"ViewMenu_Prev"_s << Pairs{} << QStringList();
        QTest::newRow("presets") << u"PresetBtn"_s << Pairs{} << QStringList();
        QTest::newRow("options") << u"ViewMenu_Opt"_s
                                 << Pairs{{u"Label2"_s, u"FGCombo"_s},
                                          {u"Label1"_s, u"BGCombo"_s},
                                          {u"BGLabel"_s, u"ColourShape"_s},
                                          {u"LetteringRowsLabel"_s, u"LetteringRowsSpin"_s}}
                                 << QStringList{u"Label3"_s, u"LetteringFileLabel"_s,
                                                u"LetteringSample"_s};
        QTest::newRow("about") << u"HelpMenu_Abt"_s << Pairs{{u"ThanksLabel"_s, u"ThanksBox"_s}}
                               << QStringList{u"LogoPic"_s,      u"DescLabel"_s,
                                              u"Label1"_s,       u"CreateLabel"_s,
                                              u"ProgramLabel"_s, u"PresetsLabel"_s,
                                              u"PatternsLabel"_s};
    }

    void everyLabelIsTheBuddyOfWhatItNames()
    {
        QFETCH(QString, opener);
        QFETCH(Pairs, pairs);
        QFETCH(QStringList, standalone);
        ProgramFixture program;
        program.start();
        QWidget *window = openWindow(program, opener);
        QVERIFY(window != nullptr);

        for (const auto &[labelName, controlName] : pairs) {
            auto *label = window->findChild<QLabel *>(labelName);
            auto *control = window->findChild<QWidget *>(controlName);
            QVERIFY2(label != nullptr && control != nullptr, qPrintable(labelName));
            QCOMPARE(label->buddy(), control);
            // Its name is the caption a user reads beside it.
            QString caption = label->text();
            caption.chop(1);
            QCOMPARE(caption + u':', label->text());
            QCOMPARE(control->accessibleName(), caption);
            // What a screen reader asks: which label labels this control.
            QAccessibleInterface *controlFace = QAccessible::queryAccessibleInterface(control);
            QVERIFY(controlFace != nullptr);
            bool labelled = false;
            for (const auto &relation : controlFace->relations(QAccessible::Label))
                labelled = labelled || relation.first->object() == label;
            QVERIFY2(labelled, qPrintable(labelName));
        }
        // No other label is left without the control it names.
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->buddy() == nullptr)
                QVERIFY2(standalone.contains(label->objectName()),
                         qPrintable(label->objectName() + u" names no control"_s));
        }
    }

    // The preview's cells say which emoticon they show and where; an empty one says so.
    void previewCellsCarryNames()
    {
        ProgramFixture program;
        program.start();
        transText(*program.main)->setPlainText(u"HI"_s);
        goBtn(*program.main)->click();
        auto *preview = qobject_cast<PrevFrm *>(openWindow(program, u"ViewMenu_Prev"_s));
        QVERIFY(preview != nullptr);

        const auto name = [preview](int cell) {
            return QAccessible::queryAccessibleInterface(&preview->PrevPic(cell))
                ->text(QAccessible::Name);
        };
        QCOMPARE(name(0), u"Angry smiley"_s);
        QCOMPARE(name(1), u"Open-mouthed smiley"_s);
        QCOMPARE(name(22), u"Empty"_s);
        QCOMPARE(preview->PrevPic(0).accessibleDescription(), u"Row 1, column 1"_s);
        QCOMPARE(preview->PrevPic(24).accessibleDescription(), u"Row 2, column 2"_s);
        QCOMPARE(preview->PrevPic(183).accessibleDescription(), u"Row 8, column 23"_s);

        program.find<QPushButton>(u"ClearBtn"_s)->click();
        QCOMPARE(name(0), u"Empty"_s);
    }

    // The colour swatch tells its colour, and the emoticon pickers of both windows their role.
    void swatchAndPickersCarryNames()
    {
        ProgramFixture program;
        TemporarySettings::store(SettingsKeys::PrevBgColourWritten, u"255"_s);
        program.start();
        QCOMPARE(program.find<QWidget>(u"FGCombo"_s)->accessibleName(), u"Foreground Emoticon"_s);
        QCOMPARE(program.find<QWidget>(u"BGCombo"_s)->accessibleName(), u"Background Emoticon"_s);

        QWidget *options = openWindow(program, u"ViewMenu_Opt"_s);
        QVERIFY(options != nullptr);
        auto *swatch = options->findChild<QWidget *>(u"ColourShape"_s);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(swatch);
        QCOMPARE(face->text(QAccessible::Name), u"Background Colour"_s);
        QCOMPARE(face->text(QAccessible::Description), u"#ff0000"_s);
        QCOMPARE(options->findChild<QWidget *>(u"FGCombo"_s)->accessibleName(),
                 u"Default foreground Emoticon"_s);
        QCOMPARE(options->findChild<QWidget *>(u"BGCombo"_s)->accessibleName(),
                 u"Default background Emoticon"_s);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
