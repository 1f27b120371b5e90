/*
 * Drives a swing through frame handlers: it strikes at the hit label and returns to frame 1 from
 * the last frame but one. A strike takes flies out of the list that the step shares.
 */
#include "salon/tools/beat.h"

#include "webgame/frame_utils.h"

namespace pawkeep {

Beat::Beat(const ClipArt& art) : MovieClip(art) {
    gotoAndStop(1);
}

void Beat::startSkill() {
    gotoAndPlay(1);
    FrameUtils::frameHandler(*this, kHitLabel, HandlerAction([this] { strike(); }));
    FrameUtils::frameHandler(*this, totalFrames() - 1, HandlerAction([this] { gotoAndStop(1); }));
}

void Beat::strike() {
    const DisplayObject& face = child("gr");
    // This copy keeps the list alive through the loop, even if a CHANGE listener calls
    // setHouseFly.
    const std::shared_ptr<FlyList> flies = flies_;
    for (auto fly = flies->begin(); fly != flies->end();) {
        if (*fly && face.hitTestObject(**fly)) {
            HouseFly& swatted = **fly;
            // The reference above is taken first because erase destroys the handle. A CHANGE
            // listener already sees the list without this fly.
            fly = flies->erase(fly);
            swatted.dispose();
            dispatchEvent(CHANGE);
        } else {
            ++fly;
        }
    }
}

} // namespace pawkeep
