/*
 * Gives each loose hair a random size, upward speed and spin, then moves it frame by frame until
 * it reaches the floor and is removed.
 */
#include "salon/tools/pet_hair.h"

#include "runtime/runtime.h"

namespace pawkeep {
namespace {

constexpr double kSpinKept = 0.9;

} // namespace

PetHair::PetHair(const ClipArt& art) : MovieClip(art) {
    Random& random = runtime().random();
    setScaleX(0.3 + 0.5 * random.next());
    setScaleY(0.3 + 0.5 * random.next());
    // Negative is up: a start of -1.1 becomes a fall once gravity has been added six times.
    speedY_ = -0.1 - 2 * random.next();
    spin_ = 20 * random.next() - 10;
    addEventListener(Event::ENTER_FRAME, &work_, [this] { onEnterFrame(); });
}

void PetHair::onEnterFrame() {
    setY(y() + speedY_);
    speedY_ += kGravity;
    setRotation(rotation() + spin_);
    spin_ *= kSpinKept;
    if (y() >= kFloor) {
        work_.disown();
        removeFromParent();
    }
}

} // namespace pawkeep
