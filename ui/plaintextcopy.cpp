#include "plaintextcopy.h"

#include "picturetext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCursor>

QMimeData *plainTextMimeData(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

void copyPlainText(const QString &text)
{
    QGuiApplication::clipboard()->setMimeData(plainTextMimeData(text));
}

PlainTextBox::PlainTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
}

QString PlainTextBox::selectedPlainText() const
{
    // The selection marks the lines between paragraphs with U+2029 and a break inside one
    // with U+2028; both are one line break of the text shown.
    QString text = pictureTextOf(textCursor());
    text.replace(QChar::ParagraphSeparator, m_lineBreak);
    text.replace(QChar::LineSeparator, m_lineBreak);
    return text;
}

QString PlainTextBox::shownText() const
{
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QString text = pictureTextOf(all);
    text.replace(QChar::ParagraphSeparator, QChar(u'\n'));
    return text;
}

QMimeData *PlainTextBox::createMimeDataFromSelection() const
{
    return plainTextMimeData(selectedPlainText());
}
