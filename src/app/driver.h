#pragma once

#include "app/headless_game.h"

namespace pawkeep {

/// Carries out one command of the driver, and gives its one-line answer.
std::string answerCommand(HeadlessGame& game, const std::string& line);

/// The stage as one line of JSON.
std::string describeStage();

} // namespace pawkeep
