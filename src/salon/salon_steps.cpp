#include "salon/salon_steps.h"

namespace pawkeep {
namespace {

/// Holds the place of a step that has no work on its frame.
class QuietStep : public IGameStep {
public:
    void play(MovieClip& /*main*/) override {}
    void dispose() override {}
};

StepClass stepOf(SalonScreen screen, const Salon& salon) {
    switch (screen) {
    case SalonScreen::choosePet:
    case SalonScreen::dressUp:
    case SalonScreen::finalShow:
        return stepClass<QuietStep>();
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
