#include "limitedtextedit.h"

#include "translator.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace
{

const QString CrLf = QStringLiteral("\r\n");

bool isLineBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// What a character of text coming in becomes in the box: a line break (CR LF, LF, CR and
// the separators the document itself uses) counts two, any other code point one.
bool breaksLine(QChar c)
{
    return c == u'\n' || c == u'\r' || isLineBreak(c) || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// The longest start of an incoming text that counts no more than the room left.
QString fittingStart(const QString &text, int room)
{
    qsizetype end = 0;
    while (end < text.size()) {
        const QChar c = text.at(end);
        qsizetype next = end + 1;
        if (c == u'\r' && next < text.size() && text.at(next) == u'\n')
            ++next;
        else if (c.isHighSurrogate() && next < text.size() && text.at(next).isLowSurrogate())
            ++next;
        room -= breaksLine(c) ? 2 : 1;
        if (room < 0)
            break;
        end = next;
    }
    return text.left(end);
}

// The characters of the selected text as the box counts them.
int selectionLength(const QTextCursor &cursor)
{
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, CrLf);
    text.replace(QChar::LineSeparator, CrLf);
    return characterCount(text);
}

// The characters a key adds at most: Enter and Shift+Enter make a line break, which counts two.
int keyWeight(const QKeyEvent *event)
{
    QString text = event->text();
    text.replace(u'\r', CrLf);
    return characterCount(text);
}

} // namespace

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget *parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength)
{
    connect(document(), &QTextDocument::contentsChanged, this, &LimitedTextEdit::cutProgramText);
}

QString LimitedTextEdit::crLfText() const
{
    // Blocks are the lines the user made with Enter; a Shift+Enter break stays inside a block
    // as U+2028, which the engine's line-break conversion brings to CR LF like any other.
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin())
            text += CrLf;
        text += block.text();
    }
    return toCrLf(text);
}

int LimitedTextEdit::length() const
{
    return characterCount(crLfText());
}

void LimitedTextEdit::keyPressEvent(QKeyEvent *event)
{
    // Most keys cannot reach the limit; they stay out of an undo step of their own, so typed
    // words still undo as a whole. Undo and redo only revisit texts that kept to the limit.
    const bool fits = length() + keyWeight(event) <= m_maxLength;
    if (fits || event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    editWithinLimit([this, event] { QPlainTextEdit::keyPressEvent(event); });
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    editWithinLimit([this, event] { QPlainTextEdit::inputMethodEvent(event); });
}

void LimitedTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Only what can fit reaches the document, as plain text: a megabyte pasted or dropped is
    // cut here, before the document lays it out and keeps it for undo. A drop that moves
    // text inside the box has already taken it out at its old place.
    const int room = m_maxLength - length() + selectionLength(textCursor());
    QMimeData fitting;
    fitting.setText(fittingStart(source->text(), room));
    editWithinLimit([this, &fitting] { QPlainTextEdit::insertFromMimeData(&fitting); });
}

void LimitedTextEdit::editWithinLimit(const std::function<void()> &edit)
{
    QTextCursor step(document());
    step.beginEditBlock();
    ++m_editDepth;
    const int start = textCursor().selectionStart();
    edit();
    // The edit leaves the cursor at the end of what it brought in.
    const int excess = length() - m_maxLength;
    if (excess > 0 && cutBack(start, textCursor().position(), excess) > 0)
        cutBack(0, document()->characterCount() - 1, length() - m_maxLength);
    --m_editDepth;
    step.endEditBlock();
}

void LimitedTextEdit::cutProgramText()
{
    if (m_editDepth > 0)
        return;
    const int excess = length() - m_maxLength;
    if (excess > 0) {
        ++m_editDepth;
        // The document's last position is its closing separator, never part of the text.
        cutBack(0, document()->characterCount() - 1, excess);
        --m_editDepth;
    }
}

int LimitedTextEdit::cutBack(int start, int end, int excess)
{
    int cutFrom = end;
    while (excess > 0 && cutFrom > start) {
        const QChar last = document()->characterAt(cutFrom - 1);
        const bool pair = last.isLowSurrogate() && cutFrom - 2 >= start &&
                          document()->characterAt(cutFrom - 2).isHighSurrogate();
        cutFrom -= pair ? 2 : 1;
        excess -= isLineBreak(last) ? 2 : 1;
    }
    if (cutFrom < end) {
        QTextCursor cursor(document());
        cursor.setPosition(cutFrom);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    return excess;
}
