#pragma once

#include "cliparser.h"
#include "messagegrid.h"
#include "result.h"
#include "storedoptions.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The stored options for one run: read at the first question, and only if one is asked (every
// flag given, or a preset, reads nothing).
class StoredWhenAsked
{
public:
    const StoredOptions &operator()()
    {
        if (!m_options)
            m_options = StoredOptions::load();
        return *m_options;
    }

private:
    std::optional<StoredOptions> m_options;
};

// Everything one run produced.
struct Generation {
    QString text; // after the line-break conversion; empty for a preset
    int foreground = 0;
    int background = 0;
    MessageGrid grid;
    ResultSummary summary;
    std::optional<FontRequest> lettering; // the font the text was lettered with, if any
};

// The font this run letters with: the one asked for, else the stored one when the stored
// lettering is a font; none for block letters, a preset or a command that draws nothing.
std::optional<FontRequest> chosenFont(const CliRequest &request, StoredWhenAsked &stored);

// Completes the request from the store (emoticons, layout options) and from standard input
// (the text), then runs the engine. Throws CliFailure when the text is refused.
Generation generate(const CliRequest &request, StoredWhenAsked &stored);

// Everything about the result, as --json prints it.
QJsonObject resultJson(const Generation &generation);

// What standard output gets for the chosen form.
QString formatOutput(const Generation &generation, OutputForm form);

// The catalogue, one emoticon a line: position, TAB, code, TAB, name.
QString emoticonList();
