/*
 * Sets up the sponge step on a real salon clip, with the pointer already pressed, so that each
 * scrub is one move of a held sponge. The destructor lets go and ends the step.
 */
#include "support/sponge_screen.h"

#include "salon/salon_steps.h"
#include "steps2/salon2.h"

#include <cmath>

namespace pawkeep::test {

SpongeScreen::SpongeScreen(TestGame& game, int bubbles) : game_(game), main_(makeClip("Main_573")) {
    main_->setPosition(640, 160);
    game.stage().addChild(main_);
    const Salon& salon = salon2();
    main_->gotoAndStop(salon.frameOf(SalonScreen::sponge));
    Random& random = runtime().random();
    // Looked up only after gotoAndStop, so it is the layer of the sponge screen's frame.
    MovieClip& layer = main_->child("blankMC");
    for (int count = 0; count < bubbles; ++count) {
        const Ref<MovieClip> bubble = makeClip("Bubble");
        bubble->setPosition(-150 + 300 * random.next(), 40 + 440 * random.next());
        bubble->setScale(0.5 + random.next());
        layer.addChild(bubble);
    }
    // The step starts after the bubbles are in the layer, so it finds them there when it plays.
    step_ = groomingStep(SalonScreen::sponge, salon)();
    step_->play(*main_);
    game.move({640, 420});
    game.press({640, 420});
}

SpongeScreen::~SpongeScreen() {
    // Lets go while the step still plays, and only then disposes of it.
    game_.release({640, 420});
    step_->dispose();
}

void SpongeScreen::scrub() {
    const double time = ++strokes_ / 6.0;
    game_.move({640 + 150 * std::sin(time), 420 + 200 * std::sin(time / 3.3)});
}

} // namespace pawkeep::test
