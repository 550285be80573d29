// The Share window while the user is still editing: a Copy button clicked right after typing a
// new limit or a custom text, before pressing Enter. Leaving the box cuts the messages again,
// which can take away the very row being clicked; the window must survive it and show, and
// copy, only the messages as they are now.
#include "uitestsupport.h"

#include "emoticon.h"
#include "sharewindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace
{

// Enough tries that a use of a deleted widget, which does not crash every time, shows.
constexpr int Tries = 20;

struct EditingProgram {
    ProgramFixture program;
    Main &main = program.start();
    QPointer<ShareWindow> share;

    // "HAPPY⏎BIRTHDAY⏎TO YOU" in the Share window as emoji, for a custom limit.
    explicit EditingProgram(const QString &style)
    {
        transText(main)->setPlainText(u"HAPPY\nBIRTHDAY\nTO YOU"_s);
        QTest::mouseClick(goBtn(main), Qt::LeftButton);
        program.find<QAction>(u"FileMenu_Share"_s)->trigger();
        share = main.shareWindow();
        choose(u"StyleCombo"_s, style);
        choose(u"ChatCombo"_s, u"custom"_s);
        share->activateWindow();
    }

    void choose(const QString &comboName, const QString &id)
    {
        auto *combo = share->findChild<QComboBox *>(comboName);
        combo->setCurrentIndex(combo->findData(id));
    }

    template <typename T> T *control(const QString &name) const
    {
        return share != nullptr ? share->findChild<T *>(name) : nullptr;
    }

    // Types into a box as the user does, leaving it without pressing Enter.
    void typeInto(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    int messageCount() const
    {
        int count = 0;
        while (control<QPushButton>(u"CopyBtn%1"_s.arg(count + 1)) != nullptr)
            ++count;
        return count;
    }

    // Deletes what was left for deletion, as the event loop does.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

} // namespace

class ShareEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    // The limit typed, then a Copy clicked: the last message's row goes as the messages are
    // cut again (four at 300, one at 2000), or a row that stays copies its new message.
    void copyRightAfterTypingALimit_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::newRow("a row that goes") << 4;
        QTest::newRow("a row that stays") << 1;
    }

    void copyRightAfterTypingALimit()
    {
        QFETCH(int, clicked);
        EditingProgram program(u"emoji"_s);
        auto *limit = program.control<QSpinBox>(u"LimitSpin"_s);
        for (int attempt = 0; attempt < Tries; ++attempt) {
            limit->setValue(300);
            EditingProgram::settle();
            QCOMPARE(program.messageCount(), 4);

            program.typeInto(limit, u"2000"_s);
            auto *copy = program.control<QPushButton>(u"CopyBtn%1"_s.arg(clicked));
            QVERIFY(copy);
            QTest::mouseClick(copy, Qt::LeftButton);
            EditingProgram::settle();

            QVERIFY(program.share);
            QCOMPARE(limit->value(), 2000);
            QCOMPARE(program.messageCount(), 1);
            QCOMPARE(program.share->parts().size(), 1);
            // Whatever was copied is a message as the window shows it now.
            const QString copied = QGuiApplication::clipboard()->text();
            QVERIFY(copied.isEmpty() || copied == program.share->parts().first());
        }
    }

    // A custom text typed, then a Copy clicked, row by row.
    void copyRightAfterTypingACustomText()
    {
        EditingProgram program(u"custom"_s);
        auto *foreground = program.control<QLineEdit>(u"CustomFGBox"_s);
        auto *background = program.control<QLineEdit>(u"CustomBGBox"_s);
        program.typeInto(background, u"--"_s);
        program.control<QSpinBox>(u"LimitSpin"_s)->setValue(300);
        for (int attempt = 0; attempt < Tries; ++attempt) {
            program.typeInto(foreground, attempt % 2 == 0 ? u"##"_s : u"@@"_s);
            const int count = program.messageCount();
            QVERIFY(count >= 2);
            QTest::mouseClick(program.control<QPushButton>(u"CopyBtn%1"_s.arg(count)),
                              Qt::LeftButton);
            EditingProgram::settle();

            QVERIFY(program.share);
            QVERIFY(program.share->parts().size() >= 2);
            const QString copied = QGuiApplication::clipboard()->text();
            QVERIFY(copied.isEmpty() || program.share->parts().contains(copied));
        }
    }
};

QTEST_MAIN(ShareEditingTest)
#include "tst_shareediting.moc"
