#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <functional>

// A multi-line text box that holds at most a given number of characters, counted the way the
// translator counts them: code points (an emoji is one), every line break as two (CR LF).
//
// Typing, Enter, Shift+Enter, paste, drop and input-method commits all keep to the limit: text
// that would pass it is cut to what fits, as a text box with a maximum length does. The cut is
// made inside the same undo step as the input, so undo and redo never bring back a longer text.
// Pasted and dropped text is cut before it reaches the document, so even a megabyte costs no
// layout and leaves nothing of its excess in the undo history.
class LimitedTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LimitedTextEdit(int maxLength, QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }
    // The text with every line break (between lines, or a Shift+Enter break inside one) as CR LF.
    QString crLfText() const;
    // The number of characters of crLfText().
    int length() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Runs an edit of the user as one undo step that ends with cutting what does not fit from
    // the end of the text the edit brought in.
    void editWithinLimit(const std::function<void()> &edit);
    // For text set by the program: cuts the end of the text.
    void cutProgramText();
    // Removes whole characters from the end of [start, end) until the excess is gone; returns
    // the excess that is left.
    int cutBack(int start, int end, int excess);

    const int m_maxLength;
    int m_editDepth = 0;
};
