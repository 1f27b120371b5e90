/*
 * Steps the damped spring and turns the pivot's speed into a lean.
 */
#include "webgame/swing.h"

#include "webgame/math_utils.h"

#include <cmath>

namespace pawkeep {
namespace {

constexpr double kCordLength = 35;

} // namespace

double Swing::follow(double x) {
    for (int step = 0; step < gains_.stepsPerFrame; ++step) {
        speed_ = (x - pivot_) * gains_.pull + speed_ * gains_.keep;
        pivot_ += speed_;
    }
    // At rest `atan2` gives 90 degrees, hence 360. A speed of 35 gives 135, hence 405.
    return 270 + MathUtils::deg(std::atan2(kCordLength, -speed_));
}

} // namespace pawkeep
