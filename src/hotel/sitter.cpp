#include "hotel/sitter.h"

#include "hotel/tool.h"

namespace pawkeep::hotel {

PAnimate::PAnimate(const ClipArt& art) : MovieClip(art) {
    setTakesPointer(false);
    setZtai(kStanding);
}

void PAnimate::setZtai(int pose) {
    // The hands first, so that the new pose's cycle draws them from its first frame on.
    Tool::values().zuo = zuo;
    Tool::values().you = you;
    gotoAndStop(pose);
}

void PAnimate::setShou(int left, int right) {
    zuo = left;
    you = right;
}

HandCycle::HandCycle(const ClipArt& art) : MovieClip(art) {
    addEventListener(Event::FRAME_ENTERED, this, &HandCycle::showHands);
}

void HandCycle::showHands() {
    for (const auto& [name, frame] :
         {std::pair{"zuo", Tool::values().zuo}, {"you", Tool::values().you}}) {
        if (MovieClip* hand = find(name)) {
            hand->gotoAndStop(frame);
        }
    }
}

} // namespace pawkeep::hotel
