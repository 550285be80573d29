/*
 * Writes a grid in the chosen style, joins its rows with the chat's or the style's line break,
 * and, when a chat is given, cuts the picture into messages with splitIntoMessages and records
 * each part's length and a status line.
 */
#include "sharepipeline.h"

#include "messagesplitter.h"

namespace
{

bool hasAnyCell(const MessageGrid &grid)
{
    return grid.GridText.contains(u'0') || grid.GridText.contains(u'1');
}

bool customTextsAccepted(const CellTexts &cells)
{
    return customTextProblem(cells.foreground).isEmpty() &&
           customTextProblem(cells.background).isEmpty();
}

// A chat's own line breaks win; without one the codes style keeps CR LF so the whole text equals
// the result text.
LineBreaks lineBreaksFor(const ShareFormat &format)
{
    if (format.chat)
        return format.chat->lineBreaks;
    return format.style == ShareStyle::Codes ? LineBreaks::Classic : LineBreaks::Plain;
}

} // namespace

const char *const OneMessageText = QT_TRANSLATE_NOOP("SharedPicture", "Fits in one message");
const char *const MessagesText = QT_TRANSLATE_NOOP("SharedPicture", "%1 messages");

QString messageCountText(qsizetype parts)
{
    return parts == 1 ? QString::fromUtf8(OneMessageText)
                      : QString::fromUtf8(MessagesText).arg(parts);
}

SharedPicture sharePicture(const MessageGrid &grid, int foreground, int background,
                           const ShareFormat &format)
{
    SharedPicture shared;
    const bool cells = hasAnyCell(grid);
    if (format.style == ShareStyle::Custom) {
        shared.cells = format.customCells;
        // A refused custom text stops before any writing; an empty grid reports NoCells instead.
        if (!customTextsAccepted(shared.cells)) {
            shared.problem = cells ? ShareProblem::CustomText : ShareProblem::NoCells;
            return shared;
        }
    } else {
        shared.cells = catalogueCellTexts(format.style, foreground, background);
    }

    const StyledPicture picture = stylePicture(grid, shared.cells, lineBreaksFor(format));
    shared.lineBreak = picture.lineBreak();
    shared.whole = picture.text();
    // Without a chat the length is in UTF-16 code units.
    shared.wholeLength = format.chat ? format.chat->length(shared.whole) : shared.whole.size();
    if (format.chat) {
        const MessageSplit split = splitIntoMessages(picture, *format.chat);
        if (split.ok()) {
            shared.parts = split.parts;
            for (const QString &part : split.parts)
                shared.partLengths.append(format.chat->length(part));
            shared.status = messageCountText(split.parts.size());
        } else {
            shared.problem = ShareProblem::RowTooLong;
            shared.error = split.error;
            shared.refusedSplit = split;
            shared.status = split.error;
        }
    }
    // Set last, so NoCells replaces a row-too-long problem, while the whole text, parts and status
    // already written stay.
    if (!cells)
        shared.problem = ShareProblem::NoCells;
    return shared;
}
