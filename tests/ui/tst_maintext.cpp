/*
 * Tests that LimitedTextEdit, the main window's input box, never holds more than MaxTextLength
 * characters, whatever route the text takes. The routes are typed keys, Enter, Shift+Enter, Ctrl+V
 * paste, input-method commits and drag and drop. Each case starts the program through
 * ProgramFixture, fills the box, places the cursor and selection, and sends the input. It then
 * compares crLfText with the expected text and TxtLengthBox with characterCount of that text. The
 * main case also undoes back to the starting text and redoes forward, checking the length at every
 * step. The huge-input case watches contentsChange to see how much the document receives in one
 * insertion.
 */
#include "uitestsupport.h"

#include "limitedtextedit.h"

#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace
{

// Selects which input route keepsToFiftyCharacters drives. Q_DECLARE_METATYPE below lets it be a
// QTest column that QFETCH can read.
enum class Input { Typing, Enter, ShiftEnter, Paste, InputMethod };

const QString CrLf = QStringLiteral("\r\n");
// One code point outside the Basic Multilingual Plane: two UTF-16 units in a QString, yet it
// counts as a single character toward the limit.
const QString Emoji = QString::fromUcs4(U"\U0001F600");

QString as(int count)
{
    return QString(count, u'a');
}

} // namespace

Q_DECLARE_METATYPE(Input)

// The text box for the text to translate holds at most 50 characters, counted as the
// translator counts them (code points, a line break as CR LF), whichever way text comes in.
class MainTextLimitTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsToFiftyCharacters_data()
    {
        QTest::addColumn<QString>("before"); // text already in the box (CR LF breaks)
        QTest::addColumn<int>("cursor");     // where the input goes; -1: at the end
        QTest::addColumn<int>("selected");   // characters selected after the cursor
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("incoming"); // typed, pasted or committed text
        QTest::addColumn<QString>("after");    // the box's text afterwards (CR LF breaks)

        // 48 characters plus three typed keys: only "b" and "c" fit, and the third key is dropped.
        QTest::newRow("typing up to the limit")
            << as(48) << -1 << 0 << Input::Typing << "bcd" << as(48) + QStringLiteral("bc");
        // A full box refuses the key outright. Nothing is pushed out at the end to make room.
        QTest::newRow("typing in the middle of a full box")
            << as(50) << 10 << 0 << Input::Typing << "x" << as(50);
        // The three selected characters are replaced, so typing three over them keeps the box at
        // 50.
        QTest::newRow("typing over a selection")
            << as(50) << 0 << 3 << Input::Typing << "xyz" << QStringLiteral("xyz") + as(47);
        QTest::newRow("Enter counts two")
            << "A" << -1 << 0 << Input::Enter << "" << QStringLiteral("A") + CrLf;
        QTest::newRow("Enter with two left")
            << as(48) << -1 << 0 << Input::Enter << "" << as(48) + CrLf;
        // With one place left, a break needs two and is refused whole rather than half inserted.
        QTest::newRow("Enter with one left") << as(49) << -1 << 0 << Input::Enter << "" << as(49);
        QTest::newRow("Shift+Enter counts two")
            << "A" << -1 << 0 << Input::ShiftEnter << "" << QStringLiteral("A") + CrLf;
        QTest::newRow("Shift+Enter with one left")
            << as(49) << -1 << 0 << Input::ShiftEnter << "" << as(49);
        // LF and CR LF pasted alike become CR LF in crLfText: 1 + 2 + 1 + 2 + 1 = 7 characters.
        QTest::newRow("paste that fits")
            << "" << -1 << 0 << Input::Paste << "A\r\nB\nC"
            << QStringLiteral("A") + CrLf + QStringLiteral("B") + CrLf + QStringLiteral("C");
        // 45 + 10 would make 55, so only the first five pasted characters are kept.
        QTest::newRow("paste cut to what fits") << as(45) << -1 << 0 << Input::Paste << "0123456789"
                                                << as(45) + QStringLiteral("01234");
        // The cut happens at the cursor: five pasted characters land after the fifth character,
        // and the 40 that followed stay after them.
        QTest::newRow("paste in the middle") << as(45) << 5 << 0 << Input::Paste << "0123456789"
                                             << as(5) + QStringLiteral("01234") + as(40);
        // Ten selected characters free ten places, so the 20 pasted are cut to 10.
        QTest::newRow("paste over a selection")
            << as(50) << 0 << 10 << Input::Paste << QString(20, u'b') << QString(10, u'b') + as(40);
        // 46 + X (1) + break (2) + Y (1) = 50. The second break and Z no longer fit.
        QTest::newRow("pasted line break that fits")
            << as(46) << -1 << 0 << Input::Paste << "X\nY\nZ"
            << as(46) + QStringLiteral("X") + CrLf + QStringLiteral("Y");
        // 48 + X = 49 leaves one place, too few for a two-character break, so pasting stops after
        // X.
        QTest::newRow("pasted line break that does not fit")
            << as(48) << -1 << 0 << Input::Paste << "X\nY" << as(48) + QStringLiteral("X");
        QTest::newRow("pasted emoji counts one")
            << as(48) << -1 << 0 << Input::Paste << Emoji + Emoji + Emoji << as(48) + Emoji + Emoji;
        // 48 + x = 49 and the emoji counts one, making 50. The cut then drops y rather than
        // splitting the emoji's two UTF-16 units.
        QTest::newRow("emoji never cut in half")
            << as(48) << -1 << 0 << Input::Paste
            << QStringLiteral("x") + Emoji + QStringLiteral("y")
            << as(48) + QStringLiteral("x") + Emoji;
        QTest::newRow("input method commit")
            << as(48) << -1 << 0 << Input::InputMethod << "xyz" << as(48) + QStringLiteral("xy");
        // 49 + one emoji = 50, so the second emoji is dropped even though it is a single
        // character.
        QTest::newRow("input method emoji")
            << as(49) << -1 << 0 << Input::InputMethod << Emoji + Emoji << as(49) + Emoji;
    }

    void keepsToFiftyCharacters()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QFETCH(Input, input);
        QFETCH(QString, incoming);
        QFETCH(QString, after);

        ProgramFixture program;
        program.start();
        auto *edit = qobject_cast<LimitedTextEdit *>(transText(*program.main));
        QVERIFY(edit != nullptr);
        edit->setPlainText(before);
        QTextCursor textCursor = edit->textCursor();
        // characterCount includes the document's closing paragraph separator, so the end position
        // is one less. A cursor value of -1 in the data means that end.
        textCursor.setPosition(cursor < 0 ? edit->document()->characterCount() - 1 : cursor);
        // KeepAnchor extends the selection forward by the row's selected count from the placed
        // cursor.
        textCursor.setPosition(textCursor.position() + selected, QTextCursor::KeepAnchor);
        edit->setTextCursor(textCursor);

        switch (input) {
        case Input::Typing:
            QTest::keyClicks(edit, incoming);
            break;
        case Input::Enter:
            QTest::keyClick(edit, Qt::Key_Return);
            break;
        case Input::ShiftEnter:
            QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
            break;
        case Input::Paste:
            QApplication::clipboard()->setText(incoming);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case Input::InputMethod: {
            // A bare commit, as an input method sends for finished text, with no preedit string.
            QInputMethodEvent commit;
            commit.setCommitString(incoming);
            QApplication::sendEvent(edit, &commit);
            break;
        }
        }

        QCOMPARE(edit->crLfText(), after);
        const auto *lengthBox = program.find<QLineEdit>(QStringLiteral("TxtLengthBox"));
        // The length box must show the expected text's count under the same rules, with each break
        // counting two.
        QCOMPARE(lengthBox->text(), QString::number(characterCount(after)));

        // Neither undo nor redo ever brings back more than the box holds.
        QTextDocument *document = edit->document();
        // At most 100 undo steps, so the loop ends even if undo stayed available. Each
        // intermediate state must be within the limit, and the last one must be the starting text.
        for (int step = 0; step < 100 && document->isUndoAvailable(); ++step) {
            document->undo();
            QVERIFY2(edit->length() <= MaxTextLength, qPrintable(edit->crLfText()));
        }
        QCOMPARE(edit->crLfText(), before);
        // Redo walks forward again under the same bound and must end exactly on the cut result,
        // with the length box agreeing.
        for (int step = 0; step < 100 && document->isRedoAvailable(); ++step) {
            document->redo();
            QVERIFY2(edit->length() <= MaxTextLength, qPrintable(edit->crLfText()));
        }
        QCOMPARE(edit->crLfText(), after);
        QCOMPARE(lengthBox->text(), QString::number(characterCount(after)));
    }

    // A megabyte of lines pasted or dropped is cut to what fits before the document sees it:
    // the box never lays out, nor keeps for undo, more than it can hold.
    void hugeInputIsCutBeforeItArrives_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        const QString lines = QStringLiteral("ABC\r\nDEF\n");
        const QString cut = QStringLiteral("ABC") + CrLf + QStringLiteral("DEF") + CrLf;
        // Five repeats of ABC + CR LF + DEF + CR LF, ten characters each, fill the box to exactly
        // 50.
        QTest::newRow("pasted into an empty box") << false << QString() << cut.repeated(5);
        // 45 + ABC = 48, and the following break needs two, making 50. DEF then no longer fits.
        QTest::newRow("pasted after 45 characters")
            << false << as(45) << as(45) + QStringLiteral("ABC") + CrLf;
        QTest::newRow("pasted into a full box") << false << as(50) << as(50);
        QTest::newRow("dropped into an empty box") << true << QString() << cut.repeated(5);
        QTest::newRow("dropped after 45 characters")
            << true << as(45) << as(45) + QStringLiteral("ABC") + CrLf;
    }

    void hugeInputIsCutBeforeItArrives()
    {
        QFETCH(bool, drop);
        QFETCH(QString, before);
        QFETCH(QString, after);

        ProgramFixture program;
        program.start();
        auto *edit = qobject_cast<LimitedTextEdit *>(transText(*program.main));
        QVERIFY(edit != nullptr);
        edit->setPlainText(before);
        edit->moveCursor(QTextCursor::End);
        int mostAdded = 0;
        // Records the largest number of characters any single change added to the document.
        connect(edit->document(), &QTextDocument::contentsChange, edit,
                [&mostAdded](int, int, int added) { mostAdded = std::max(mostAdded, added); });

        // About a megabyte: 100,000 lines of three letters, alternately ended by CR LF and LF.
        const QString huge = QStringLiteral("ABC\r\nDEF\n").repeated(50000);
        if (drop) {
            QMimeData data;
            data.setText(huge);
            // A drag from another program that enters the box and is let go inside it.
            const QPoint at = edit->viewport()->rect().bottomRight();
            // Enter and move are sent before the drop, so the box accepts the drag before it
            // receives the drop.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit->viewport(), &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit->viewport(), &move);
            QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit->viewport(), &event);
        } else {
            QApplication::clipboard()->setText(huge);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }

        // The dropped or pasted text is cut to the same result by either route.
        QCOMPARE(edit->crLfText(), after);
        // Each line break is one character of the document.
        QVERIFY2(mostAdded <= MaxTextLength, qPrintable(QString::number(mostAdded)));
        QCOMPARE(program.find<QLineEdit>(QStringLiteral("TxtLengthBox"))->text(),
                 QString::number(characterCount(after)));
        // A single undo restores the starting text, so the whole cut insertion was one undo step.
        edit->undo();
        QCOMPARE(edit->crLfText(), before);
    }
};

QTEST_MAIN(MainTextLimitTest)
#include "tst_maintext.moc"
