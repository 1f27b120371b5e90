/*
 * Turns the held clip on every frame by the angle that the swing gives for its x.
 */
#include "webgame/shake_help.h"

#include "runtime/runtime.h"

namespace pawkeep {

ShakeHelp& ShakeHelp::getInstance() {
    return runtime().services().obtain<ShakeHelp>();
}

void ShakeHelp::setShakeData(DisplayObject& clip) {
    // This must run before `clip_` changes, as it straightens the previous clip and drops its
    // frame listener.
    dispose();
    clip_ = clip;
    clip.addEventListener(Event::ENTER_FRAME, this, &ShakeHelp::onEnterFrame);
    swing_.hangAt(clip.x());
}

void ShakeHelp::stop() {
    disown();
    clip_ = nullptr;
}

void ShakeHelp::dispose() {
    if (clip_) {
        clip_->setRotation(0);
    }
    stop();
}

void ShakeHelp::onEnterFrame() {
    if (clip_->stage() != nullptr) {
        clip_->setRotation(swing_.follow(clip_->x()));
    }
}

} // namespace pawkeep
