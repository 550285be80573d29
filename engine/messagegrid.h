#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The current picture: rows of "0"/"1" cells joined by CR LF, its size and the characters of
// the text that could not be drawn. One instance lives for the whole run.
struct MessageGrid {
    QString GridText;
    qint32 GridHeight = 0;
    qint32 GridWidth = 0;
    QString Unrecognised;
    // The text line (0 for the first) each row belongs to, one entry per row from the top: a
    // line's margin rows and the blank row after it belong to it, and a preset is one line.
    // Lets a long picture be cut between text lines rather than through a letter.
    QList<qint32> RowLines;

    void clear() { *this = MessageGrid{}; }
    bool operator==(const MessageGrid &) const = default;
};
