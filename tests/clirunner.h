#pragma once

// Runs the command-line tool as a separate process, as a user's shell would: the tests of a
// folder built with USES_CLI get its path as MOSAIGRAM_CLI_PATH.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

inline const QString CliPath = QStringLiteral(MOSAIGRAM_CLI_PATH);

// How a run ended; exitCode -1 when the process did not start or finish.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// What the child does to its standard streams just before the program starts.
using StreamSetup = std::function<void()>;

// Any program, given the input on standard input, in the folder when one is given.
inline CliRun runProcess(const QString &program, const QStringList &arguments,
                         const QByteArray &input, const StreamSetup &setup = {},
                         const QString &folder = {})
{
    QProcess process;
    if (setup)
        process.setChildProcessModifier(setup);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished())
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

inline CliRun runCli(const QStringList &arguments, const QByteArray &input = {},
                     const StreamSetup &setup = {})
{
    return runProcess(CliPath, arguments, input, setup);
}

// The tool in a folder; a shell wrapper, when given, runs first and execs the tool with
// "$0" "$@" (to set a limit or redirect standard output).
inline CliRun runCliIn(const QString &folder, const QStringList &arguments,
                       const QByteArray &input = {}, const QString &wrapper = {})
{
    if (wrapper.isEmpty())
        return runProcess(CliPath, arguments, input, {}, folder);
    return runProcess(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"), wrapper, CliPath} + arguments, input, {},
                      folder);
}
