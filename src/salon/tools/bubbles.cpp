/*
 * Sets up soap bubbles, which let the pointer through and show one of their looks, and foam, which
 * rests at a random size before it fades off the stage.
 */
#include "salon/tools/bubbles.h"

#include "runtime/runtime.h"

namespace pawkeep {
namespace {

constexpr double kFoamFade = 0.05;
constexpr int kFoamRest = 100;
constexpr int kFoamRestSpread = 50;

} // namespace

Bubble::Bubble(const ClipArt& art) : MovieClip(art), content_(child("content")) {
    setTakesPointer(false);
    setShowNum(1);
}

FoamBubble::FoamBubble(const ClipArt& art) : MovieClip(art) {
    Random& random = runtime().random();
    setScale(0.3 + random.next() * 0.4);
    // A draw of 0.5 gives a rest of 125 frames. Frames spent off the stage are not counted.
    countdown_ = kFoamRest + static_cast<int>(random.next() * kFoamRestSpread);
    addEventListener(Event::ENTER_FRAME, this, &FoamBubble::onEnterFrame);
}

void FoamBubble::onEnterFrame() {
    if (stage() == nullptr) {
        return;
    }
    --countdown_;
    if (countdown_ < 0) {
        // From full alpha the fade takes about 20 frames.
        setAlpha(alpha() - kFoamFade);
    }
    if (alpha() <= 0) {
        removeFromParent();
    }
}

} // namespace pawkeep
