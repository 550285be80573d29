#pragma once

#include "messagegrid.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How a grid cell is written as text when the picture is shared.
//   Codes       the catalogue's classic codes, exactly as the result text writes them
//   Emoji       one Unicode emoji per catalogue entry
//   Shortcodes  one `:name:` per entry, a name the common chat apps share
//   Custom      two texts of the user's own
enum class ShareStyle { Codes, Emoji, Shortcodes, Custom };

// The style's name as the command line and the settings store write it: "codes", "emoji",
// "shortcodes", "custom".
QString shareStyleId(ShareStyle style);
// The style a name stands for (compared exactly), or none for any other text.
std::optional<ShareStyle> shareStyleFromId(const QString &id);

// What a filled ("1") and an empty ("0") cell are written as.
struct CellTexts {
    QString foreground;
    QString background;
};

// The cell texts of a built-in style (not Custom) for two catalogue positions 1..20. A
// position outside the catalogue writes nothing, as the result text does.
CellTexts catalogueCellTexts(ShareStyle style, int foregroundPosition, int backgroundPosition);

// The longest custom cell text, in characters (code points).
constexpr int MaxCustomTextLength = 32;

// Why a text cannot be a custom cell text, as one sentence, or an empty string when it can. A
// custom text is 1 to 32 characters; holds no control character and no line break; is not only
// white space (chats trim white space at the ends of a message, which would shift the
// picture); shows something (not only format characters, zero-width or combining marks, soft
// hyphens); and holds no bidirectional control and no right-to-left letter, which would make
// chats lay the rows out right to left, mirroring the picture.
QString customTextProblem(const QString &text);
// The same sentence as an English template marked in the context "ShareStyle" (nullptr when the
// text is accepted), and the template filled in, for the windows to show it translated.
const char *customTextProblemSource(const QString &text);
QString fillCustomTextProblem(const QString &sentence);

// How the rows of a shared picture are joined.
//   Classic  CR LF after every row, and after the last row exactly where the grid has one, so
//            that the codes style gives the result text character for character
//   Plain    LF between rows, nothing after the last
enum class LineBreaks { Classic, Plain };

// A picture written in a style: one text per grid row, without line breaks.
struct StyledPicture {
    QStringList rows;
    QList<qint32> rowLines; // the text line of each row, as in MessageGrid::RowLines
    // Whether each row has a filled ("1") cell: a text line's letters lie between its first
    // and last such row. Empty (or not matching the rows) counts every row as filled.
    QList<bool> filledRows;
    LineBreaks lineBreaks = LineBreaks::Plain;
    bool finalBreak = false; // a line break follows the last row (Classic only)

    // The line break between two rows: CR LF or LF.
    QString lineBreak() const;
    // The whole picture as one text.
    QString text() const;
};

// The grid's rows with every "0" written as the background text and every "1" as the
// foreground text. A row with no cells (an empty text line) is an empty row. A grid whose
// RowLines do not match its rows counts as one text line.
StyledPicture stylePicture(const MessageGrid &grid, const CellTexts &cells, LineBreaks lineBreaks);
