#pragma once

#include "salon/salon.h"
#include "webgame/game_step.h"

#include <memory>
#include <vector>

namespace pawkeep {

/// The class of a step that reads what differs from `salon`.
template <class Step>
StepClass stepFor(const Salon& salon) {
    return [&salon] { return std::make_shared<Step>(salon); };
}

/// The step class of one of the grooming screens, from the flies to the petting. Each is written
/// once, for both salons, and reads what differs from `salon`. Defined beside the steps, in
/// `salon/steps/`.
StepClass groomingStep(SalonScreen screen, const Salon& salon);

/// One step class for each entry of the salon's step list. An entry that repeats a screen makes
/// a new step of the same class.
std::vector<StepClass> salonStepList(const Salon& salon);

} // namespace pawkeep
