/*
 * Turns a screen into its frame number on the main clip by searching the step list.
 */
#include "salon/salon.h"

#include <algorithm>
#include <stdexcept>

namespace pawkeep {

int Salon::frameOf(SalonScreen screen) const {
    const auto found = std::ranges::find(steps, screen);
    if (found == steps.end()) {
        throw std::logic_error("salon " + std::to_string(number) + " has no such screen");
    }
    // The first match counts when a screen repeats; index 3 gives frame 4.
    return static_cast<int>(found - steps.begin()) + 1;
}

} // namespace pawkeep
