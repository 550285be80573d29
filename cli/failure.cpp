/*
 * Holds the exit-status table shown by --help and the maker of usage errors, both following the
 * ExitStatus values.
 */
#include "failure.h"

using namespace Qt::StringLiterals;

QString exitStatusHelp()
{
    return u"Exit status:\n"
           "  0  done\n"
           "  1  the text was refused (empty, too long) or cannot be shaped as asked\n"
           "     or the module --png and fonts need is missing or cannot be loaded\n"
           "  2  a usage error, input that is not UTF-8, or standard input that cannot be read\n"
           "  3  the output could not be written\n"
           "Every other status than 0 comes with a one-line reason on standard error and\n"
           "nothing on standard output.\n"_s;
}

CliFailure usageError(const QString &reason)
{
    // Every usage error carries status 2, with the program's name before the reason.
    return {ExitUsage, u"mosaigram-cli: "_s + reason};
}
