#pragma once

#include "cliparser.h"
#include "generation.h"

#include <QString>

// What one run prints for its request: the help, the version, the emoticon list, or the
// generated text, grid, JSON or messages. A picture is written to its file instead and nothing
// is printed. Failures are thrown as CliFailure.
QString commandOutput(const CliParser &parser, const CliRequest &request);
// The same, with the store read once for the whole run (main asks it first whether a font is
// used, to make the application that needs).
QString commandOutput(const CliParser &parser, const CliRequest &request, StoredWhenAsked &stored);
