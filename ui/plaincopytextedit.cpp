#include "plaincopytextedit.h"

#include <QMimeData>
#include <QTextCursor>

PlainCopyTextEdit::PlainCopyTextEdit(QWidget *parent) : QPlainTextEdit(parent) {}

QString PlainCopyTextEdit::selectedPlainText() const
{
    // The selection marks the lines between paragraphs with U+2029 and a break inside one
    // with U+2028; both are one line break of the text shown.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, m_lineBreak);
    text.replace(QChar::LineSeparator, m_lineBreak);
    return text;
}

QMimeData *PlainCopyTextEdit::createMimeDataFromSelection() const
{
    auto *copy = new QMimeData;
    copy->setText(selectedPlainText());
    return copy;
}
