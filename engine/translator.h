#pragma once

#include "messagegrid.h"

#include <QString>

// The layout options as the numbers read from the settings store. Each is compared with 1 or 0
// exactly as stored, so a stored "5" is neither on nor off for every use.
struct LayoutOptions {
    double showLeftSpace = 0;    // 1: a blank column at both ends of every text line
    double showTopSpace = 0;     // not 0: top margin row; 1: bottom margin row too
    double spaceBetweenLine = 1; // 1: a blank row after every line that ends at a line break
    double extendedChars = 0;    // 1: digits, signs and the heart are drawn too
};

// The longest text the translator accepts, counted in characters (code points); CR and LF
// count one each.
constexpr int MaxTextLength = 50;

// Number of characters as the program counts them: Unicode code points, so an emoji is one.
// Counted in place, so a long text costs no copy; a count beyond int's range reads as its top.
int characterCount(QStringView text);

// The one line-break conversion: every LF that does not follow a CR, and every Unicode line or
// paragraph separator (U+2028, U+2029), becomes CR LF, so that text from any source is
// translated line for line.
QString toCrLf(const QString &text);

// Draws the text as block letters into the grid. The grid is emptied first; returns false,
// leaving it empty, when the text holds more than MaxTextLength characters.
bool translateText(const QString &text, const LayoutOptions &options, MessageGrid &grid);
