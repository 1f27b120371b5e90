#pragma once

#include <cstdint>

namespace pawkeep {

/// The game's random source. The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next();
    /// Uniform over 0 to count - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t state_;
};

} // namespace pawkeep
