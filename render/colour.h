#pragma once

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
