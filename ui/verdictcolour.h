#pragma once

#include "colour.h"
#include "result.h"

#include <QColor>

#include <algorithm>
#include <cmath>

// The main window's verdict colours, and the rule that keeps text readable on them.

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

// How far apart two colours read, as the contrast ratio of their relative luminances: 1 (the
// same) to 21 (black on white). Text wants at least 4.5.
inline double contrastRatio(const QColor &first, const QColor &second)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double component) {
            return component <= 0.04045 ? component / 12.92
                                        : std::pow((component + 0.055) / 1.055, 2.4);
        };
        // The components are floats in Qt 6: widened on purpose.
        return 0.2126 * linear(static_cast<double>(colour.redF())) +
               0.7152 * linear(static_cast<double>(colour.greenF())) +
               0.0722 * linear(static_cast<double>(colour.blueF()));
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

constexpr double ReadableContrast = 4.5;

// The text colour to write on a background: the preferred one where it reads well enough,
// otherwise black or white, whichever reads better.
inline QColor readableTextColour(const QColor &preferred, const QColor &background)
{
    if (contrastRatio(preferred, background) >= ReadableContrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}
