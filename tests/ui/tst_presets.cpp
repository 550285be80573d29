#include "presetaboutsupport.h"
#include "presetfrm.h"
#include "uitestsupport.h"

#include <QHeaderView>
#include <QPointer>
#include <QTreeWidget>

class PresetsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> program;

    // Opens the presets window as "Load Preset" does and waits until it has the focus.
    PresetFrm *openPresets()
    {
        auto *presets = new PresetFrm(*program->main);
        presets->Open();
        if (!QTest::qWaitForWindowActive(presets))
            return nullptr;
        return presets;
    }

    static QTreeWidget *presetList(PresetFrm *presets)
    {
        return presets->findChild<QTreeWidget *>(QStringLiteral("PresetList"));
    }
    static QPushButton *button(PresetFrm *presets, const QString &name)
    {
        return presets->findChild<QPushButton *>(name);
    }

private slots:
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
        QVERIFY(!program->main->isVisible());
        QCOMPARE(presets->windowTitle(), QStringLiteral("Presets"));
        QCOMPARE(presets->size(), QSize(361, 145));
        QCOMPARE(presets->minimumSize(), presets->maximumSize());
        QVERIFY(!(presets->windowFlags() & Qt::WindowMinMaxButtonsHint));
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
        QCOMPARE(tabOrderFrom(button(presets, QStringLiteral("LoadBtn"))),
                 (QStringList{QStringLiteral("LoadBtn"), QStringLiteral("PresetList"),
                              QStringLiteral("CancelBtn")}));
        verifyNoDefaultButton(*presets);
        verifyCaptionsFit(*presets);
        const QHeaderView *header = presetList(presets)->header();
        QVERIFY(header->fontMetrics().horizontalAdvance(QStringLiteral("Preset Description")) <
                header->sectionSize(0));

        // Escape presses no button; Enter in the list loads nothing.
        QPointer<PresetFrm> window = presets;
        QTest::keyClick(presets, Qt::Key_Escape);
        presetList(presets)->setFocus();
        QTest::keyClick(presetList(presets), Qt::Key_Return);
        QTest::mouseDClick(
            presetList(presets)->viewport(), Qt::LeftButton, {},
            presetList(presets)->visualItemRect(presetList(presets)->topLevelItem(1)).center());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(program->functions.grid().GridText.isEmpty());
        QCOMPARE(presetList(presets)->currentItem(), presetList(presets)->topLevelItem(1));

        // Enter presses the button that has the focus.
        button(presets, QStringLiteral("CancelBtn"))->setFocus();
        QTest::keyClick(button(presets, QStringLiteral("CancelBtn")), Qt::Key_Return);
        QTRY_VERIFY(!window);
        QVERIFY(program->main->isVisible());
    }

    void closingBringsTheMainWindowBack_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void closingBringsTheMainWindowBack()
    {
        QFETCH(bool, byCloseBox);
        QPointer<PresetFrm> presets = openPresets();
        QVERIFY(presets);
        if (byCloseBox)
            presets->close();
        else
            QTest::mouseClick(button(presets, QStringLiteral("CancelBtn")), Qt::LeftButton);
        // The window is discarded and the main window is back with the focus.
        QTRY_VERIFY(!presets);
        QVERIFY(program->main->isVisible());
        QTRY_VERIFY(program->main->isActiveWindow());
        QVERIFY(program->functions.grid().GridText.isEmpty());
    }

    void loadWithoutASelectedRowDoesNothing()
    {
        QPointer<PresetFrm> presets = openPresets();
        QVERIFY(presets);
        presetList(presets)->clearSelection();
        QTest::mouseClick(button(presets, QStringLiteral("LoadBtn")), Qt::LeftButton);
        QVERIFY(presets);
        QVERIFY(presets->isVisible());
        QVERIFY(!program->main->isVisible());
        QVERIFY(program->functions.grid().GridText.isEmpty());
    }
};

QTEST_MAIN(PresetsTest)
#include "tst_presets.moc"
