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
namespace {

template <class Step>
StepClass forSalon(const Salon& salon) {
    return [&salon] { return std::make_shared<Step>(salon); };
}

} // namespace

StepClass groomingStep(SalonScreen screen, const Salon& salon) {
    switch (screen) {
    case SalonScreen::swatFlies:
        return forSalon<FlyStep>(salon);
    case SalonScreen::sponge:
        return forSalon<SpongeStep>(salon);
    case SalonScreen::shower:
        return forSalon<ShowerStep>(salon);
    case SalonScreen::towel:
        return forSalon<TowelStep>(salon);
    case SalonScreen::dryer:
        return forSalon<DryerStep>(salon);
    case SalonScreen::brush:
        return forSalon<BrushStep>(salon);
    case SalonScreen::teeth:
        return forSalon<TeethStep>(salon);
    case SalonScreen::nails:
        return forSalon<NailStep>(salon);
    case SalonScreen::petting:
        return forSalon<LoveStep>(salon);
    default:
        throw std::logic_error("no grooming step for that screen");
    }
}

} // namespace pawkeep
