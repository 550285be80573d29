#pragma once

#include "result.h"

#include <QColor>
#include <QtGlobal>

// The program keeps colours as one integer: red + 256 * green + 65536 * blue.
constexpr qint32 WhiteValue = 16777215;

// Whether a stored number names a colour at all (false for NaN as well); a number that does
// not is shown as white rather than as whatever its low bits happen to be.
inline bool isColourValue(double value)
{
    return value >= 0 && value <= WhiteValue;
}

inline QColor colourFromValue(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline int valueFromColour(const QColor &colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

// The colour of the result-length box for a verdict, in the same integer form: green when the
// result fits a message, yellow when it needs a booster, red when it is too long even then.
inline int verdictColour(Fit fit)
{
    switch (fit) {
    case Fit::FitsNormal:
        return 0x00FF00; // green
    case Fit::FitsBoosted:
        return 0x00FFFF; // yellow: red and green
    case Fit::TooLong:
        return 0x0000FF; // red
    }
    return 0;
}
