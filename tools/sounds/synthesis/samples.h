#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace pawkeep::synthesis {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

/// Mono sound at `kSampleRate`; full scale is 1.
using Samples = std::vector<double>;

inline std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double ratioOfDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

inline double ratioOfSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

/// A random source that gives the same numbers on every machine, so that builds sound alike.
class Dice {
public:
    /// From 0 up to 1.
    double fraction() {
        state_ = state_ * 6364136223846793005U + 1442695040888963407U;
        return static_cast<double>(state_ >> 11) * 0x1p-53;
    }

    /// From -1 up to 1.
    double bipolar() { return 2 * fraction() - 1; }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15U;
};

/// A two-pole state-variable filter, which stays stable while it is being retuned.
class Filter {
public:
    struct Output {
        double low;
        double band; ///< passes the centre frequency unchanged
        double high;
    };

    Filter(double hertz, double q) : damping_(1 / q) { tune(hertz); }

    void tune(double hertz) {
        constexpr double kHighest = 0.45 * kSampleRate;
        step_ = std::tan(kTurn / 2 * std::fmin(hertz, kHighest) / kSampleRate);
    }

    Output pass(double input) {
        const double high =
            (input - (damping_ + step_) * band_ - low_) / (1 + step_ * (damping_ + step_));
        const double band = band_ + step_ * high;
        const double low = low_ + step_ * band;
        band_ = band + step_ * high;
        low_ = low + step_ * band;
        return {low, band * damping_, high};
    }

private:
    double damping_;
    double step_ = 0;
    double band_ = 0;
    double low_ = 0;
};

} // namespace pawkeep::synthesis
