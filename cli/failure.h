#pragma once

#include "quotedtext.h"

#include <QString>

// How a run of the tool ends. Every feature follows this one table, and every non-zero status
// comes with a one-line reason on standard error and nothing on standard output.
enum ExitStatus {
    ExitSuccess = 0,
    // The text was refused (empty, too long) or cannot be shaped as asked, or the module a
    // picture or a font needs cannot be loaded.
    ExitRefused = 1,
    // A usage error, input that is not UTF-8, or standard input that cannot be read.
    ExitUsage = 2,
    // The output could not be written.
    ExitWriteFailed = 3,
};

// The table as --help shows it.
QString exitStatusHelp();

// Ends a run early: the status to exit with and the line to print on standard error.
struct CliFailure {
    int status = ExitUsage;
    QString message;
};

// A usage error: the reason, after the program's name.
CliFailure usageError(const QString &reason);
