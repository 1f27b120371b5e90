/*
 * Mirrors the runtime's elasticOut in time and value: elasticIn(0.25) is 1 - elasticOut(0.75).
 */
#include "webgame/kit_eases.h"

#include "runtime/motion/ease.h"

namespace pawkeep::kitEase {

double elasticIn(double time) {
    return 1 - ease::elasticOut(1 - time);
}

} // namespace pawkeep::kitEase
