#pragma once

#include <QString>
#include <QStringList>

// The arguments decoded as UTF-8; throws CliFailure when one is not valid UTF-8.
QStringList argumentsFromArgv(int argc, char *argv[]);

// The whole of standard input as UTF-8, less one final LF or CR LF; throws CliFailure when it
// is not valid UTF-8.
QString readStandardInput();

// Writes the text as UTF-8 bytes, exactly: nothing is added or translated.
void writeStandardOutput(const QString &text);
void writeStandardError(const QString &text);
