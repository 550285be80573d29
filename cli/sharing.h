#pragma once

#include "chattarget.h"
#include "sharestyle.h"

#include <QString>

#include <optional>

class CliOptions;
struct Generation;
enum class OutputForm;

// The picture for today's chats: --style, --fg-text and --bg-text, --chat or --limit, --part.
struct ShareRequest {
    std::optional<ShareStyle> style; // --style; Custom when --fg-text and --bg-text
    CellTexts customCells;           // the custom texts, with the Custom style
    std::optional<ChatTarget> chat;  // --chat or --limit: cut into messages
    int part = 0;                    // --part K (1-based); 0 prints every part
};

// The sharing asked for, if any option of it is given. Throws CliFailure on a usage error: an
// unknown style or chat, a custom text that breaks the rules, --fg-text without --bg-text (or
// the reverse), a limit out of range, --part without a chat or limit. (CliOptions refuses the
// options that exclude each other.)
std::optional<ShareRequest> readShareRequest(const CliOptions &options);

// What standard output gets. Without a chat: the picture in the style (the codes style gives
// the result text exactly; the others their rows joined by LF), or the grid. With a chat: the
// parts, separated by a line holding a single form feed, or part K alone. --json: the usual
// object with "style" when a style or custom text is given and "limit" and "parts" when a chat
// or limit is. A style the chat shows as text (shortcodes for Telegram) gets a one-line warning
// on standard error. Throws CliFailure: ExitRefused when a row is longer than the limit, ExitUsage
// when --part is beyond the last part.
QString formatSharedOutput(const Generation &generation, const ShareRequest &share,
                           OutputForm form);
