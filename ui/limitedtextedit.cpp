#include "limitedtextedit.h"

#include "translator.h"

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

} // namespace

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget *parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength)
{
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int charsAdded) { rememberChange(position, charsAdded); });
    connect(document(), &QTextDocument::contentsChanged, this, &LimitedTextEdit::cutToLimit);
}

QString LimitedTextEdit::crLfText() const
{
    // Blocks are the lines the user made with Enter; a Shift+Enter break stays inside a block
    // as U+2028. Both are one line break, written CR LF.
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin())
            text += CrLf;
        text += block.text();
    }
    text.replace(QChar::LineSeparator, CrLf);
    return text;
}

int LimitedTextEdit::length() const
{
    return characterCount(crLfText());
}

void LimitedTextEdit::rememberChange(int position, int charsAdded)
{
    m_changeStart = position;
    m_changeEnd = position + charsAdded;
}

void LimitedTextEdit::cutToLimit()
{
    if (m_cutting)
        return;
    int excess = length() - m_maxLength;
    if (excess <= 0)
        return;

    m_cutting = true;
    QTextCursor cursor(document());
    // One undo step with the edit that brought the text in.
    cursor.joinPreviousEditBlock();
    // The document's last position is its closing separator, never part of the text.
    const int textEnd = document()->characterCount() - 1;
    excess = cutBack(qBound(0, m_changeStart, textEnd), qBound(0, m_changeEnd, textEnd), excess);
    // Only text that did not come through an edit of the user can be left over: cut its end.
    if (excess > 0)
        cutBack(0, document()->characterCount() - 1, excess);
    cursor.endEditBlock();
    m_cutting = false;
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
