#pragma once

#include "runtime/display/display_object.h"

#include <vector>

namespace pawkeep {

/// Shakes what a tap cannot move on to and fro, as a head says no, and brings it back to where it
/// rests. A tap during a shake starts it over from the same resting place.
class HeadShake : public Owner {
public:
    void shake(DisplayObject& object);

private:
    struct Resting {
        Handle<DisplayObject> object;
        double x = 0;
    };

    void shakeFrom(DisplayObject& object, double rest, std::size_t step);

    /// The objects shaking now.
    std::vector<Resting> resting_;
};

} // namespace pawkeep
