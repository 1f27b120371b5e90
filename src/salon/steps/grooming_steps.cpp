#include "salon/placeholder_step.h"
#include "salon/salon_steps.h"

namespace pawkeep {

// Bind each grooming screen to its step class here, as the steps are written.
StepClass groomingStep(SalonScreen /*screen*/, const Salon& /*salon*/) {
    return stepClass<PlaceholderStep>();
}

} // namespace pawkeep
