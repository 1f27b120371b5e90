#pragma once

#include "platform/system.h"

#include <optional>
#include <string>

namespace pawkeep {

/// The facts of this machine, with the given language or else the user's own. The screen keeps the
/// stage's size, for whoever opens a window to correct.
DeviceFacts desktopFacts(std::optional<std::string> language);

} // namespace pawkeep
