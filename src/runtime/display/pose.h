/*
 * Holds one object's animated values, with a table of member pointers to loop over them.
 */
#pragma once

#include <array>

namespace pawkeep {

/// The properties that keyframes and tweens move.
struct Pose {
    using Property = double Pose::*;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;

    bool operator==(const Pose&) const = default;
};

// A property missing here still counts in `==` but is skipped by such loops.
inline constexpr std::array<Pose::Property, 6> kPoseProperties{
    &Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha};

} // namespace pawkeep
