#pragma once

#include <QString>

// A piece of the user's input (a text, a file name) fit to quote in a one-line message: at most
// the first 40 characters, with "..." after a longer one, and control characters shown as '?'.
// Every message that repeats what the user gave cuts it this way.
QString quoted(const QString &text);
