/*
 * Steps a spray counter up while the shower is held and down otherwise, and shows it as the
 * spray's alpha. Sound and listeners end together in dispose.
 */
#include "salon/tools/shower.h"

#include "webgame/music_controller.h"

#include <algorithm>

namespace pawkeep {

Shower::Shower(const ClipArt& art) : MovieClip(art), b_(child("b")) {
    b_.setAlpha(0);
    addEventListener(Event::ENTER_FRAME, &work_, [this] { onEnterFrame(); });
    addEventListener(Event::REMOVED_FROM_STAGE, &work_, [this] { dispose(); });
    MusicController::getInstance().play(musicName);
}

void Shower::dispose() {
    work_.disown();
    MusicController::getInstance().stop(musicName);
}

void Shower::onEnterFrame() {
    // Ten held frames go from 0 to 10; one frame after release canWash is false again.
    spray_ = std::clamp(spray_ + (held_ ? 1 : -1), 0, kSpraySteps);
    b_.setAlpha(static_cast<double>(spray_) / kSpraySteps);
}

} // namespace pawkeep
