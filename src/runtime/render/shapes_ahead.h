#pragma once

#include "graphics/drawable.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

namespace pawkeep {

/// Makes the shape of each picture that is drawn, by which the pointer finds what it is over, on a
/// thread of its own, so that the first touch of a picture costs its frame nothing.
class ShapesAhead {
public:
    ShapesAhead();
    ShapesAhead(const ShapesAhead&) = delete;
    ShapesAhead& operator=(const ShapesAhead&) = delete;

    /// Once for each drawable: its shape is made after the next `startOrdered`.
    void order(const DrawablePtr& drawable);
    /// Starts on the shapes ordered since the last call, and lets go of the drawables whose shapes
    /// are made. Called as the next frame begins, they take no core from the rasters of the frame
    /// that ordered them, which a new screen's first frame needs most.
    void startOrdered();

private:
    void serve(const std::stop_token& stop);

    std::unordered_set<std::uint64_t> ordered_;
    std::vector<DrawablePtr> batch_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<DrawablePtr> waiting_;
    /// Handed back to be let go of on the drawing thread: text, for one, may be freed on no other.
    std::vector<DrawablePtr> done_;
    /// Stops first, leaving the shapes not yet begun to the frames that need them.
    std::jthread worker_;
};

} // namespace pawkeep
