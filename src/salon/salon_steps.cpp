/*
 * Turns a salon's step list into a list of factories, one for each entry and in the same order, so
 * an index means the same in both. No step is made until a factory is called.
 */
#include "salon/salon_steps.h"

#include "salon/dress_step.h"
#include "salon/final_show_step.h"
#include "salon/pet_choosers.h"

namespace pawkeep {
namespace {

StepClass stepOf(SalonScreen screen, const Salon& salon) {
    switch (screen) {
    case SalonScreen::choosePet:
        // The choosers are built without the salon; the other steps get a reference to it, so the
        // salon must outlive the list.
        return salon.chooser == PetChooser::carousel ? stepClass<PetCarousel>()
                                                     : stepClass<PetBoard>();
    case SalonScreen::dressUp:
        return stepFor<DressStep>(salon);
    case SalonScreen::finalShow:
        return stepFor<FinalShowStep>(salon);
    default:
        return groomingStep(screen, salon);
    }
}

} // namespace

std::vector<StepClass> salonStepList(const Salon& salon) {
    std::vector<StepClass> list;
    for (const SalonScreen screen : salon.steps) {
        list.push_back(stepOf(screen, salon));
    }
    return list;
}

} // namespace pawkeep
