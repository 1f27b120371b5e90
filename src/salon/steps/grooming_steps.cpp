/*
 * Picks the step class for a grooming screen and returns a factory for it, bound to the salon by
 * reference. Nothing is built here; the step is made when the factory is called.
 */
#include "salon/salon_steps.h"
#include "salon/steps/brush_step.h"
#include "salon/steps/dryer_step.h"
#include "salon/steps/fly_step.h"
#include "salon/steps/love_step.h"
#include "salon/steps/nail_step.h"
#include "salon/steps/shower_step.h"
#include "salon/steps/sponge_step.h"
#include "salon/steps/teeth_step.h"
#include "salon/steps/towel_step.h"

#include <stdexcept>

namespace pawkeep {
StepClass groomingStep(SalonScreen screen, const Salon& salon) {
    switch (screen) {
    case SalonScreen::swatFlies:
        return stepFor<FlyStep>(salon);
    case SalonScreen::sponge:
        return stepFor<SpongeStep>(salon);
    case SalonScreen::shower:
        return stepFor<ShowerStep>(salon);
    case SalonScreen::towel:
        return stepFor<TowelStep>(salon);
    case SalonScreen::dryer:
        return stepFor<DryerStep>(salon);
    case SalonScreen::brush:
        return stepFor<BrushStep>(salon);
    case SalonScreen::teeth:
        return stepFor<TeethStep>(salon);
    case SalonScreen::nails:
        return stepFor<NailStep>(salon);
    case SalonScreen::petting:
        return stepFor<LoveStep>(salon);
    default:
        // The pet chooser, dress-up and final show are handled by stepOf and do not get here from
        // it. A new screen without a case throws while the step list is being built, before any
        // step plays.
        throw std::logic_error("no grooming step for that screen");
    }
}

} // namespace pawkeep
