#pragma once

#include "chattarget.h"
#include "messagegrid.h"
#include "messagesplitter.h"
#include "sharestyle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How a picture is to be shared: the style (with its texts when custom) and the chat whose
// limit the messages must fit, if it is to be cut at all.
struct ShareFormat {
    ShareStyle style = ShareStyle::Codes;
    CellTexts customCells;          // the Custom style's texts
    std::optional<ChatTarget> chat; // none: the whole picture, not cut into messages
};

// Why a shared picture has no messages.
//   NoCells     the grid has no cell at all (cleared, or nothing in it could be drawn); the
//               picture and its messages are still written, from the grid's empty rows
//   CustomText  a custom text breaks a rule (customTextProblem says which); nothing is written
//   RowTooLong  one row alone is longer than the chat's limit; the whole picture is written
enum class ShareProblem { None, NoCells, CustomText, RowTooLong };

// Everything a front end shows of a shared picture.
struct SharedPicture {
    ShareProblem problem = ShareProblem::None;
    CellTexts cells;              // what a filled and an empty cell were written as
    QString lineBreak;            // between two rows: CR LF (classic chats, the codes style) or LF
    QString whole;                // the whole picture as one text
    qsizetype wholeLength = 0;    // its length as the chat counts it (code units without a chat)
    QStringList parts;            // the messages, with a chat
    QList<qsizetype> partLengths; // as the chat counts them
    // With a chat: "Fits in one message", "N messages", or the sentence naming the row that is
    // too long (which is also the error). Empty without a chat or for a custom text's problem.
    QString status;
    QString error;             // the row-too-long sentence; empty otherwise
    MessageSplit refusedSplit; // with that error: the numbers it names

    bool hasCells() const { return problem != ShareProblem::NoCells; }
    // Whether the whole picture is there to be copied.
    bool hasWhole() const
    {
        return problem == ShareProblem::None || problem == ShareProblem::RowTooLong;
    }
};

// The grid written in the format's style with the emoticons it was drawn with (catalogue
// positions: foreground for "1" cells, background for "0" cells), and cut into messages that
// fit the format's chat. Rows are joined as the chat joins them; without a chat the codes style
// keeps the result text's CR LF (so it gives the result text exactly) and the others use LF.
SharedPicture sharePicture(const MessageGrid &grid, int foreground, int background,
                           const ShareFormat &format);

// The status line of a picture cut into this many messages.
QString messageCountText(qsizetype parts);
// Its English templates, marked in the context "SharedPicture" (%1 the number of messages).
extern const char *const OneMessageText;
extern const char *const MessagesText;
