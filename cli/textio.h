#pragma once

#include <QString>
#include <QStringList>

// Before anything opens a file: a standard stream that is closed gets a stand-in that fails
// every read or write, so no file opened later takes its place and a closed standard output
// is still reported as a failed write.
void holdStandardStreams();

// The arguments decoded as UTF-8; throws CliFailure when one is not valid UTF-8.
QStringList argumentsFromArgv(int argc, char *argv[]);

// Standard input as UTF-8, less one final LF, CR LF or CR. It is read only up to a bound just
// above the longest input that can make a text of 50 characters, so memory stays the same
// whatever arrives: longer input is refused as too long at once, whatever its bytes. Throws
// CliFailure on that refusal, on a read error and on input that is not UTF-8.
QString readStandardInput();

// Writes the text as UTF-8 bytes, exactly: nothing is added or translated. Throws CliFailure
// when standard output does not take them all.
void writeStandardOutput(const QString &text);
void writeStandardOutputBytes(QByteArrayView bytes);
// Closes standard output, for errors the system reports only then; throws CliFailure on one.
void closeStandardOutput();
// Best effort: there is nowhere left to report a failure to write standard error.
void writeStandardError(const QString &text);
