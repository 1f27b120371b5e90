/*
 * Moves an object's x through a chain of short tweens, each started when the one before it
 * completes. The resting x is noted at the first tap and kept until the chain ends, so it is not
 * read from an object in mid-shake.
 */
#include "webgame/head_shake.h"

#include "runtime/motion/tweens.h"

#include <algorithm>
#include <array>

namespace pawkeep {
namespace {

/// The steps of the shake away from where the object rests, and the seconds of each step.
constexpr std::array kShakeSteps{8.0, -8.0, 5.0, 0.0};
constexpr double kShakeStep = 0.06;

} // namespace

void HeadShake::shake(DisplayObject& object) {
    // Drops objects that were destroyed before their chain could end.
    std::erase_if(resting_, [](const Resting& each) { return !each.object; });
    auto found =
        std::ranges::find(resting_, &object, [](const Resting& each) { return each.object.get(); });
    if (found == resting_.end()) {
        found = resting_.insert(resting_.end(), {Handle<DisplayObject>(object), object.x()});
    }
    const double rest = found->x;
    // With a rest of 100 the object goes to 108, 92, 105 and back to 100.
    object.setX(rest);
    shakeFrom(object, rest, 0);
}

void HeadShake::shakeFrom(DisplayObject& object, double rest, std::size_t step) {
    // Forgetting the entry lets the next shake start from wherever the object rests by then.
    if (step == kShakeSteps.size()) {
        std::erase_if(resting_, [&](const Resting& each) { return each.object.get() == &object; });
        return;
    }
    tweenTo(this, object, kShakeStep,
            {.x = rest + kShakeSteps[step],
             .ease = ease::sineInOut,
             .onComplete = [this, &object, rest, step] { shakeFrom(object, rest, step + 1); }});
}

} // namespace pawkeep
