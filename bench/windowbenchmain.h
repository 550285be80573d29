#pragma once

#include "programfont.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

// The main() of a benchmark that builds windows: offscreen, with a settings folder of its own
// (never near the user's settings) and the program's font, then anything more the file sets up
// once the application exists, then every benchmark of the file.
inline int runWindowBenchmarks(int argc, char **argv, const std::function<void()> &setUp = {})
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setFont(programFont());
    if (setUp)
        setUp();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
