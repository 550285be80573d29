#pragma once

#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>

// Copying for pasting into chats: plain text only, exactly as given (line breaks included).
// No rich-text or Markdown flavour goes along, since some apps paste those double-spaced.

// The text as the only flavour of new clipboard contents.
QMimeData *plainTextMimeData(const QString &text);
// Puts the text on the system clipboard as plain text only.
void copyPlainText(const QString &text);

// A read-only text box whose own copy (Ctrl+C, the context menu) also gives plain text only.
class PlainTextBox final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PlainTextBox(QWidget *parent = nullptr);

protected:
    QMimeData *createMimeDataFromSelection() const override;
};
