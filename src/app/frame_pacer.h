#pragma once

#include "runtime/display/stage.h"

#include <chrono>

namespace pawkeep {

/// Says when display frames fall due in real time: on a fixed step of the stage's rate, with the
/// frames of a short stall made good, and the time of a longer one given up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kFrame =
        Clock::duration(std::chrono::seconds(1)) / Stage::kFrameRate;
    /// After a longer stall the game would race to make the time good.
    static constexpr int kMostCatchUp = 8;

    explicit FramePacer(Clock::time_point start) : lastFrame_(start) {}

    /// How many frames to run now; counts them as run.
    int takeDue(Clock::time_point now);

    /// When the last frame that was taken fell due.
    Clock::time_point lastFrame() const { return lastFrame_; }

private:
    Clock::time_point lastFrame_;
};

} // namespace pawkeep
