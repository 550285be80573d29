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

// A read-only text box whose own copies (Ctrl+C, the context menu, the selection, a drag)
// also give plain text only, with the line breaks its length is counted in.
class PlainTextBox final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PlainTextBox(QWidget *parent = nullptr);

    // The line break a copy writes between lines: LF unless set otherwise (the main window's
    // result, whose length counts CR LF, copies with CR LF).
    QString copyLineBreak() const { return m_lineBreak; }
    void setCopyLineBreak(const QString &lineBreak) { m_lineBreak = lineBreak; }
    // The selected text as a copy carries it.
    QString selectedPlainText() const;
    // The whole text shown, lines joined by LF, with characters shown as pictures (see
    // setPictureText) given back as themselves.
    QString shownText() const;

protected:
    QMimeData *createMimeDataFromSelection() const override;

private:
    QString m_lineBreak = QStringLiteral("\n");
};
