#pragma once

namespace pawkeep {

struct MathUtils {
    /// Radians to degrees, by the games' own rounded factor.
    static constexpr double deg(double radians) { return radians * 57.29578; }
};

} // namespace pawkeep
