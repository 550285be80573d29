#pragma once

#include "cliparser.h"
#include "messagegrid.h"
#include "result.h"

#include <QJsonObject>
#include <QString>

// Everything one run produced.
struct Generation {
    QString text; // after the line-break conversion; empty for a preset
    int foreground = 0;
    int background = 0;
    MessageGrid grid;
    ResultSummary summary;
};

// Completes the request from the store (emoticons, layout options) and from standard input
// (the text), then runs the engine. Throws CliFailure when the text is refused.
Generation generate(const CliRequest &request);

// Everything about the result, as --json prints it.
QJsonObject resultJson(const Generation &generation);

// What standard output gets for the chosen form.
QString formatOutput(const Generation &generation, OutputForm form);

// The catalogue, one emoticon a line: position, TAB, code, TAB, name.
QString emoticonList();
