#pragma once

#include "chattarget.h"
#include "messagegrid.h"
#include "sharestyle.h"

#include <QString>
#include <QStringList>

// A styled picture cut into messages that each fit a chat's limit.
//
// A text line's letter rows run from its first to its last row with a filled cell; the blank
// rows around them (margins, the blank row after the line) and rows with no cells are not
// letter rows. The rules, in order of weight:
//  1. A part is whole rows joined by the picture's line break and at most the limit long, as
//     the chat counts length. A cut falls only between two rows, never inside a row or an emoji.
//  2. A cut falls between two text lines wherever it can. Only a text line longer than the
//     limit is cut inside: at the edges of its letter rows (a blank row after the letters may
//     then open the next part), and between two of its letter rows only when those letter
//     rows alone are longer than the limit. So no letter is cut while the letters fit one part.
//     The blank row after a text line belongs to that line and stays with the line above
//     whenever the line fits with it.
//  3. Rows with no cells (an empty text line) next to a cut are dropped, so a part never
//     starts or ends with one. The picture's own first and last rows are kept as they are, so
//     a picture that fits is one part equal to the whole picture (for the classic chats,
//     exactly the result text, final CR LF included: it fits exactly when the result length
//     is within the limit). The final line break of a classic picture counts in its last part.
//  4. Among the cuts rules 1 to 3 allow: the fewest parts; among those, the fewest cuts between
//     letter rows; then the fewest other cuts inside a text line; then the earlier parts as
//     long as possible.
// Rule 4 is solved exactly (a shortest path over the allowed cuts), not by a greedy guess: a
// tall line may share a part with the lines around it when that saves a message.
//
// When one row alone is longer than the limit no split can help: the result then has no parts
// and names the row's length, the limit and the row's text line. A limit under 2 is refused
// too (every chat's is larger): a classic picture needs room for its final CR LF.
// The split's refusals as English templates marked in the context "MessageSplit", for the
// windows to show them translated: the limit and the smallest limit; the text line, the row's
// length and the limit.
inline constexpr int SmallestMessageLimit = 2;
extern const char *const LimitTooSmallText;
extern const char *const RowTooLongText;

struct MessageSplit {
    QStringList parts; // in order; none for an empty picture or a row over the limit
    QString error;     // empty when the picture could be split

    // Set with the error: the first row that is too long.
    int rowLength = 0; // the row's length, with the final line break when it is the last row;
                       // 0 when the limit itself is refused
    int limit = 0;
    int textLine = 0; // 1 for the first text line

    bool ok() const { return error.isEmpty(); }
};

// Lengths counted as the chat counts them (UTF-16 code units unless told otherwise).
MessageSplit splitIntoMessages(const StyledPicture &picture, int limit,
                               LengthCounting counting = LengthCounting::Utf16Units);
// Cut to the chat's limit, counted as the chat counts.
MessageSplit splitIntoMessages(const StyledPicture &picture, const ChatTarget &chat);

// The grid written with the cells' texts, joined as the chat joins rows and cut to its limit.
MessageSplit splitIntoMessages(const MessageGrid &grid, const CellTexts &cells,
                               const ChatTarget &chat);
