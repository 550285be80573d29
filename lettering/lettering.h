#pragma once

#include "messagegrid.h"
#include "translator.h"

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <memory>

// Which font a text is lettered with: an installed family, or a font file (.ttf, .otf, .ttc),
// which wins when both are given; and the height of a text line in cells.
struct LetteringChoice {
    static constexpr int MinRows = 5;
    static constexpr int MaxRows = 32;
    static constexpr int DefaultRows = 16;

    QString family;
    QString file;
    int rows = DefaultRows;

    // The family, or the file's path, as the user named it.
    QString fontName() const { return file.isEmpty() ? family : file; }
    static bool isValidRows(qint64 rows) { return rows >= MinRows && rows <= MaxRows; }
};

// The largest grid a lettered text may make, in either direction: larger ones are refused
// rather than drawn in part (the picture and the result could not carry them).
constexpr int MaxLetteringGridSide = 2000;

enum class LetteringOutcome { Drawn, TextTooLong, GridTooLarge };

struct LetteringResult {
    LetteringOutcome outcome = LetteringOutcome::Drawn;
    // The size the grid would have had, for a grid too large.
    qint64 width = 0;
    qint64 height = 0;

    bool drawn() const { return outcome == LetteringOutcome::Drawn; }
    // Why a grid too large was refused, in one sentence naming its size.
    QString tooLargeMessage() const;
};

// A font opened for lettering: loaded once, then letters any number of texts. Needs a
// QGuiApplication.
//
// Each text line is laid out by QTextLayout as one line in that font, at the pixel size that
// makes the line `rows` pixels tall, drawn without antialiasing and with the font's full
// hinting whatever the desktop chose (so one font file and height give the same cells on
// every machine and screen), one pixel per cell: a cell is
// filled where the drawing covers at least half of it (colour emoji by their opacity). Rows
// empty in every line are left out, and empty columns at both ends of each line; then the
// layout options apply as they do to block letters.
class LetteringFont
{
public:
    // The chosen font, opened; when it cannot be (a family that is not installed, a file that
    // cannot be read as a font), isValid() is false and error() says so, naming it.
    static LetteringFont open(const LetteringChoice &choice);

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    const LetteringChoice &choice() const { return m_choice; }

    // Fills the grid as translateText does: rows of "0"/"1" joined by CR LF, the size,
    // RowLines, and in Unrecognised every character no font can draw (never white space), an
    // unassigned code point or a control character, in the block translator's form.
    // Refuses, leaving the grid empty, a text over MaxTextLength characters or a grid larger
    // than MaxLetteringGridSide.
    LetteringResult letter(const QString &text, const LayoutOptions &options,
                           MessageGrid &grid) const;

private:
    struct Line;
    bool drawable(char32_t c) const;
    Line drawLine(const QString &text) const;

    LetteringChoice m_choice;
    QString m_error;
    QFont m_font;
    QRawFont m_rawFont;
    int m_baseline = 0;
    // Whether a character the font lacks is drawn by a fallback font: asked once per
    // character, as the question lays the character out alone.
    std::shared_ptr<QHash<char32_t, bool>> m_fallback;
};

// "Unifont" when it is installed (every character of the Basic Multilingual Plane, exact at 16
// cells), otherwise the system's sans family.
QString defaultLetteringFamily();

// The installed font families, each once, sorted as the font database lists them.
QStringList installedFontFamilies();
