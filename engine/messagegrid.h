#pragma once

#include <QString>
#include <QtGlobal>

// The current picture: rows of "0"/"1" cells joined by CR LF, its size and the characters of
// the text that could not be drawn. One instance lives for the whole run.
struct MessageGrid {
    QString GridText;
    qint32 GridHeight = 0;
    qint32 GridWidth = 0;
    QString Unrecognised;

    void clear() { *this = MessageGrid{}; }
    bool operator==(const MessageGrid &) const = default;
};
