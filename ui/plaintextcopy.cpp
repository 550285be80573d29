#include "plaintextcopy.h"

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

QMimeData *PlainTextBox::createMimeDataFromSelection() const
{
    // The selection holds paragraph separators where the lines break; give them back as LF.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return plainTextMimeData(text);
}
