#pragma once

#include "chattarget.h"
#include "messagegrid.h"
#include "sharestyle.h"

#include <QString>
#include <QStringList>

// A styled picture cut into messages that each fit a chat's limit.
//
// The rules, in order of weight:
//  1. A part is whole rows joined by the picture's line break and at most the limit long
//     (UTF-16 code units). A cut falls only between two rows, never inside a row or an emoji.
//  2. A cut falls between two text lines, or between two rows of a text line that alone is
//     longer than the limit; never inside a text line that would fit in one part. The blank
//     row after a text line belongs to that line, so it stays with the line above.
//  3. Rows with no cells (an empty text line) next to a cut are dropped, so a part never
//     starts or ends with one. The picture's own first and last rows are kept as they are, so
//     a picture that fits is one part equal to the whole picture (for the classic chats,
//     exactly the result text, final CR LF included: it fits exactly when the result length
//     is within the limit). The final line break of a classic picture counts in its last part.
//  4. Among the cuts rules 1 to 3 allow: the fewest parts; among those, the fewest cuts inside
//     a text line; among those, the earlier parts as long as possible.
// Rule 4 is solved exactly (a shortest path over the allowed cuts), not by a greedy guess: a
// tall line may share a part with the lines around it when that saves a message.
//
// When one row alone is longer than the limit no split can help: the result then has no parts
// and names the row's length, the limit and the row's text line.
struct MessageSplit {
    QStringList parts; // in order; none for an empty picture or a row over the limit
    QString error;     // empty when the picture could be split

    // Set with the error: the first row that is too long.
    int rowLength = 0; // the row's length, with the final line break when it is the last row
    int limit = 0;
    int textLine = 0; // 1 for the first text line

    bool ok() const { return error.isEmpty(); }
};

MessageSplit splitIntoMessages(const StyledPicture &picture, int limit);

// The grid written with the cells' texts, joined as the chat joins rows and cut to its limit.
MessageSplit splitIntoMessages(const MessageGrid &grid, const CellTexts &cells,
                               const ChatTarget &chat);
