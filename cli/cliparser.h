#pragma once

#include "clioptions.h"
#include "failure.h"
#include "fontlettering.h"
#include "picture.h"
#include "sharing.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class Command { Generate, ListEmoticons, ListFonts, ShowHelp, ShowVersion };
enum class OutputForm { Result, Grid, Json };

// What one run asks for. Whatever is left unset is taken from the store or standard input.
struct CliRequest {
    Command command = Command::Generate;
    OutputForm output = OutputForm::Result;
    std::optional<QString> text; // unset: read standard input
    int presetSlot = 0;          // 1..3: show that preset instead of a text
    std::optional<int> foreground;
    std::optional<int> background;
    std::optional<double> showLeftSpace;
    std::optional<double> showTopSpace;
    std::optional<double> spaceBetweenLine;
    std::optional<double> extendedChars;
    std::optional<PictureRequest> picture; // unset: print text
    std::optional<ShareRequest> share;     // unset: the classic result, grid or JSON
    std::optional<FontRequest> font;       // unset: the stored lettering, unless block is set
    bool block = false;                    // block letters, whatever lettering is stored
};

// How the tool's arguments become a request.
class CliParser
{
public:
    // The arguments start with the program name. Throws CliFailure on a usage error.
    CliRequest parse(const QStringList &arguments);
    QString helpText() const { return m_options.helpText(); }

private:
    std::optional<double> layoutFlag(CliOption on, CliOption off) const;
    OutputForm outputForm() const;
    void readPreset(CliRequest &request) const;
    void readLettering(CliRequest &request) const;

    CliOptions m_options;
};
