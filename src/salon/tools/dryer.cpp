/*
 * Ties the dryer's sound to the life of the tool, and fades each tuft of fur in or out by the flag
 * that setShowDry leaves.
 */
#include "salon/tools/dryer.h"

#include "webgame/music_controller.h"

#include <algorithm>

namespace pawkeep {
namespace {

const HangingTool::Rules kDryer{.swing = {.pull = 0.1, .keep = 0.4, .stepsPerFrame = 2},
                                .restsWhenSlow = true};

constexpr double kFurFade = 0.15;

} // namespace

Dryer::Dryer(const ClipArt& art) : HangingTool(art, kDryer), circle_(child("circle")) {
    circle_.setAlpha(0);
    MusicController::getInstance().play(kSound);
}

// The base class's listener for leaving the stage calls dispose virtually, so it reaches this
// override and the sound stops then too.
void Dryer::dispose() {
    HangingTool::dispose();
    MusicController::getInstance().stop(kSound);
}

Fur::Fur(const ClipArt& art) : MovieClip(art) {
    addEventListener(Event::ENTER_FRAME, &work_, [this] { onEnterFrame(); });
    addEventListener(Event::REMOVED_FROM_STAGE, &work_, [this] { dispose(); });
}

void Fur::onEnterFrame() {
    // From 0, six drying frames reach 0.9 and the seventh is held at 1.
    setAlpha(std::clamp(alpha() + (drying_ ? kFurFade : -kFurFade), 0.0, 1.0));
}

} // namespace pawkeep
