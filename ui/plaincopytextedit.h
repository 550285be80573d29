#pragma once

#include <QPlainTextEdit>
#include <QString>

class QMimeData;

// A text box whose copies (the clipboard, the selection and drags) carry plain text only,
// with the line breaks its length is counted in: a Mosaigram pasted elsewhere arrives exactly
// as counted, and no HTML, Markdown or ODT flavour lets another program paste it otherwise.
class PlainCopyTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PlainCopyTextEdit(QWidget *parent = nullptr);

    // The line break a copy writes between lines: CR LF unless set otherwise.
    QString copyLineBreak() const { return m_lineBreak; }
    void setCopyLineBreak(const QString &lineBreak) { m_lineBreak = lineBreak; }
    // The selected text as a copy carries it.
    QString selectedPlainText() const;

protected:
    QMimeData *createMimeDataFromSelection() const override;

private:
    QString m_lineBreak = QStringLiteral("\r\n");
};
