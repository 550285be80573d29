#pragma once

#include "translator.h"

#include <QtTest>

// The grid of a text that the test expects the translator to accept. A refusal fails the
// calling test in every build type, where a Q_ASSERT would vanish from a release build.
inline MessageGrid translated(const QString &text, const LayoutOptions &options = {})
{
    MessageGrid grid;
    // QVERIFY returns from the function it is written in, so it gets a function of its own.
    [&] {
        QVERIFY2(translateText(text, options, grid), "the translator refused the text");
    }();
    return grid;
}
