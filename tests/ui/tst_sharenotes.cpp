// What the Share window tells the user beside the choices: the note on shortcodes for chats
// that show them as text, each custom text's problem in a colour that reads, what a Generate
// that drew nothing leaves; and Escape, which closes an open list before the window.
#include "sharetestsupport.h"
#include "uitestsupport.h"

#include "chattarget.h"
#include "sharewindow.h"
#include "verdictcolour.h"

#include <QAction>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace
{

struct NotesProgram {
    ProgramFixture program;
    Main &main = program.start();

    ShareWindow *open(const QString &text = u"HI"_s)
    {
        transText(main)->setPlainText(text);
        QTest::mouseClick(goBtn(main), Qt::LeftButton);
        program.find<QAction>(u"FileMenu_Share"_s)->trigger();
        return main.shareWindow();
    }
};

QLabel *label(const ShareWindow *share, const QString &name)
{
    return control<QLabel>(share, name);
}

// Whether the choices show whole, without scrolling: a note or a problem shown among them
// makes them taller, and the window has room for that.
bool choicesShownWhole(const ShareWindow *share)
{
    const auto *choices = share->findChild<QScrollArea *>(u"ChoicesArea"_s);
    return !choices->verticalScrollBar()->isVisible() &&
           !choices->horizontalScrollBar()->isVisible();
}

} // namespace

class ShareNotesTest : public QObject
{
    Q_OBJECT

private slots:
    void notesShortcodesWhereTheChatShowsThemAsText_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<bool>("noted");

        QTest::newRow("telegram") << u"shortcodes"_s << u"telegram"_s << true;
        QTest::newRow("mastodon") << u"shortcodes"_s << u"mastodon"_s << true;
        QTest::newRow("classic") << u"shortcodes"_s << u"classic"_s << true;
        QTest::newRow("slack shows them") << u"shortcodes"_s << u"slack"_s << false;
        QTest::newRow("a custom limit") << u"shortcodes"_s << u"custom"_s << false;
        QTest::newRow("emoji for telegram") << u"emoji"_s << u"telegram"_s << false;
    }

    void notesShortcodesWhereTheChatShowsThemAsText()
    {
        QFETCH(QString, style);
        QFETCH(QString, chat);
        QFETCH(bool, noted);
        NotesProgram program;
        ShareWindow *share = program.open();
        choose(share, u"ChatCombo"_s, chat);
        choose(share, u"StyleCombo"_s, style);
        QLabel *note = label(share, u"StyleNoteLabel"_s);
        QVERIFY(note);
        const ChatTarget *target = ChatTargets::find(chat);
        const QString expected =
            noted ? shareStyleWarning(ShareStyle::Shortcodes, *target) : QString();
        QCOMPARE(note->text(), expected);
        QCOMPARE(note->isVisibleTo(share), noted);
        QTRY_VERIFY(choicesShownWhole(share));
        // A note, nothing refused: the messages are there to copy.
        QVERIFY(!share->parts().isEmpty());
    }

    // Each custom text's broken rule beside it, in its own sentence, readable on a dark
    // palette too; an empty one is hidden, so that it is not announced.
    void showsEachCustomTextProblem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("zero-width space") << u"\u200B"_s;
        QTest::newRow("soft hyphen") << u"\u00AD"_s;
        QTest::newRow("right-to-left override") << u"\u202Ea"_s;
        QTest::newRow("Hebrew") << u"\u05D0"_s;
        QTest::newRow("Arabic") << u"\u0628\u0628"_s;
    }

    void showsEachCustomTextProblem()
    {
        QFETCH(QString, text);
        NotesProgram program;
        QPalette dark = QApplication::palette();
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(dark);
        ShareWindow *share = program.open();
        choose(share, u"StyleCombo"_s, u"custom"_s);
        typeCustom(share, u"CustomBGBox"_s, u"."_s);
        typeCustom(share, u"CustomFGBox"_s, text);
        QLabel *problem = label(share, u"CustomFGProblemLabel"_s);
        QCOMPARE(problem->text(), customTextProblem(text));
        QVERIFY(!problem->text().isEmpty());
        QVERIFY(problem->isVisibleTo(share));
        QTRY_VERIFY(choicesShownWhole(share));
        QCOMPARE(problem->accessibleName(), u"Foreground text problem"_s);
        QVERIFY(contrastRatio(problem->palette().color(QPalette::WindowText),
                              problem->palette().color(QPalette::Window)) >= ReadableContrast);
        QVERIFY(!label(share, u"CustomBGProblemLabel"_s)->isVisibleTo(share));
        QVERIFY(share->parts().isEmpty());
        QApplication::setPalette(QPalette());
    }

    // Both boxes refused with the longest sentences, in the window as it opens on a screen
    // with room: the choices grow to show every line rather than scroll.
    void bothLongestProblemsShowWhole()
    {
        NotesProgram program;
        ShareWindow *share = program.open();
        share->resize(860, 720);
        choose(share, u"StyleCombo"_s, u"custom"_s);
        typeCustom(share, u"CustomFGBox"_s, u"\u202Ea"_s);
        typeCustom(share, u"CustomBGBox"_s, u"\u05D0"_s);
        QVERIFY(label(share, u"CustomBGProblemLabel"_s)->isVisibleTo(share));
        QTRY_VERIFY(choicesShownWhole(share));
    }

    // "10:30" without extended characters draws nothing: the window says why, not "type a text",
    // and shows no message made of the empty rows left, whether open before or after.
    void saysWhenAGenerateDrewNothing()
    {
        NotesProgram program;
        ShareWindow *share = program.open(u"10:30"_s);
        const QString status = label(share, u"CountLabel"_s)->text();
        QVERIFY2(status.startsWith(u"Nothing to share"_s), qPrintable(status));
        QVERIFY(share->parts().isEmpty());
        QVERIFY(share->findChild<QPlainTextEdit *>(u"PartText1"_s) == nullptr);

        transText(program.main)->setPlainText(u"HI"_s);
        QTest::mouseClick(goBtn(program.main), Qt::LeftButton);
        QCOMPARE(share->parts().size(), 1);
        transText(program.main)->setPlainText(u"10:30"_s);
        QTest::mouseClick(goBtn(program.main), Qt::LeftButton);
        QVERIFY(share->parts().isEmpty());
        QVERIFY(share->findChild<QPlainTextEdit *>(u"PartText1"_s) == nullptr);
    }

    void messageBoxesAreNamedAndScrollOnlyWhenWide()
    {
        NotesProgram program;
        ShareWindow *share = program.open(u"I"_s);
        choose(share, u"StyleCombo"_s, u"emoji"_s);
        choose(share, u"ChatCombo"_s, u"discord"_s);
        auto *box = share->findChild<QPlainTextEdit *>(u"PartText1"_s);
        QCOMPARE(box->accessibleName(), u"Message 1"_s);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QApplication::processEvents();
        QVERIFY(!box->horizontalScrollBar()->isVisible());
    }

    // Escape on an open list closes the list only; the next one closes the window.
    void escapeClosesAnOpenListFirst()
    {
        NotesProgram program;
        QPointer<ShareWindow> share = program.open();
        share->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(share));
        auto *combo = share->findChild<QComboBox *>(u"StyleCombo"_s);
        combo->setFocus();
        combo->showPopup();
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        // The window closes itself for good (it is deleted once closed): still there, open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(share);

        QTest::keyClick(combo, Qt::Key_Escape);
        QTRY_VERIFY(share.isNull());
    }
};

QTEST_MAIN(ShareNotesTest)
#include "tst_sharenotes.moc"
