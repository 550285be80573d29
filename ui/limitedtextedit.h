#pragma once

#include <QPlainTextEdit>
#include <QString>

// A multi-line text box that holds at most a given number of characters, counted the way the
// translator counts them: code points (an emoji is one), every line break as two (CR LF).
//
// The limit is kept on the document itself, so typing, Enter, Shift+Enter, paste, drop and
// input-method commits all keep to it: text that would pass the limit is cut to what fits, as
// a text box with a maximum length does. The cut joins the edit that brought the text in, so
// undo never brings back a longer text.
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

private:
    void rememberChange(int position, int charsAdded);
    void cutToLimit();
    // Removes whole characters from the end of [start, end) until the excess is gone; returns
    // the excess that is left.
    int cutBack(int start, int end, int excess);

    const int m_maxLength;
    int m_changeStart = 0;
    int m_changeEnd = 0;
    bool m_cutting = false;
};
