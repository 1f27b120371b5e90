/*
 * Moves `lastFrame_` on by whole frames, so a remainder carries over, and drops time beyond
 * `kMostCatchUp` frames.
 */
#include "app/frame_pacer.h"

#include <algorithm>

namespace pawkeep {

int FramePacer::takeDue(Clock::time_point now) {
    lastFrame_ = std::max(lastFrame_, now - kMostCatchUp * kFrame);
    const auto due = static_cast<int>((now - lastFrame_) / kFrame);
    lastFrame_ += due * kFrame;
    return due;
}

} // namespace pawkeep
