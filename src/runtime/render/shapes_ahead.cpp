/*
 * Passes drawables from the drawing thread to one worker and back. `order` gathers them in
 * `batch_` without a lock; `startOrdered` moves the batch to `waiting_` under the mutex and
 * collects what `serve` has put in `done_`. The worker gives the mutex up while it makes a shape.
 */
#include "runtime/render/shapes_ahead.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace pawkeep {
namespace {

constexpr std::size_t kMostRemembered = 20000;

} // namespace

ShapesAhead::ShapesAhead() : worker_([this](const std::stop_token& stop) { serve(stop); }) {}

void ShapesAhead::order(const DrawablePtr& drawable) {
    if (!ordered_.insert(drawable->id()).second) {
        return;
    }
    // The clear drops the id just inserted too, so a drawable can be queued again after it.
    if (ordered_.size() >= kMostRemembered) {
        ordered_.clear();
    }
    batch_.push_back(drawable);
}

void ShapesAhead::startOrdered() {
    // Declared outside the locked block, so that the drawables are let go of after the mutex is
    // free.
    std::vector<DrawablePtr> done;
    {
        const std::scoped_lock lock(mutex_);
        std::ranges::move(batch_, std::back_inserter(waiting_));
        done.swap(done_);
    }
    if (!batch_.empty()) {
        batch_.clear();
        wake_.notify_one();
    }
}

void ShapesAhead::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Once asked to stop, the wait still says whether any are waiting.
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        DrawablePtr drawable = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        try {
            drawable->prepareCover();
        } catch (const std::runtime_error&) {
            // The frame that tests a point on it reports the fault.
        }
        lock.lock();
        done_.push_back(std::move(drawable));
    }
}

} // namespace pawkeep
