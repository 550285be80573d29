#pragma once

#include "guimodule.h"

#include <QString>

// Where the tool looks for its module: in a fixed place relative to its own program file,
// so that an installed tree (or the build tree) finds its own module wherever it lies.
QString guiModulePath();

// The module, loaded at the first call and kept for the rest of the run. Throws CliFailure
// with ExitRefused and one line naming the module's path when it is missing or cannot be
// loaded.
const GuiModule &guiModule();
