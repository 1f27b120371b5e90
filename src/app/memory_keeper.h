#pragma once

#include "runtime/render/renderer.h"
#include "runtime/runtime.h"

#include <chrono>

namespace pawkeep {

/// Gives back, in idle time, what the screens left behind keep: their rasters are packed once
/// no frame has used them for a few seconds (the cache still keeps them, and unpacking them is
/// far quicker than drawing them again), the pages that malloc keeps free for reuse go back to
/// the system, and so do the picture files' parsed documents once the art has been prepared.
class MemoryKeeper {
public:
    using Clock = std::chrono::steady_clock;

    /// For the idle part of a frame, once the work ahead is done.
    void giveBack(Runtime& runtime, Renderer& renderer, Clock::time_point deadline);

private:
    Clock::time_point nextRound_{};
    bool packing_ = false;
};

} // namespace pawkeep
