#pragma once

#include "salon/salon.h"
#include "webgame/game_step.h"

#include <vector>

namespace pawkeep {

/// The step class of one of the grooming screens, from the flies to the petting. Each is written
/// once, for both salons, and reads what differs from `salon`. Defined beside the steps, in
/// `salon/steps/`.
StepClass groomingStep(SalonScreen screen, const Salon& salon);

/// One step class for each entry of the salon's step list. An entry that repeats a screen makes
/// a new step of the same class.
std::vector<StepClass> salonStepList(const Salon& salon);

} // namespace pawkeep
