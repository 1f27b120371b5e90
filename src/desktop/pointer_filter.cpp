/*
 * Reduces several pointers to one and holds its moves back until they are due. `move` only records
 * a position, and `deliverDueMove` passes it on; a press or release first brings the sink up to
 * its own position. A move is pending exactly while `latest_` and `delivered_` differ.
 */
#include "desktop/pointer_filter.h"

#include <cmath>

namespace pawkeep {

void PointerFilter::move(PointerId pointer, Position position) {
    // With nothing down, only the mouse's moves count.
    if (pointer != down_.value_or(kMouse)) {
        return;
    }
    // `latest_` stays at the press until the slop is left: from (100, 100), a move to (108, 108)
    // is 11.3 away and ignored, while (110, 110) is 14.1 away and counts.
    if (withinSlop_ && std::hypot(position.x - latest_->x, position.y - latest_->y) <= kSlop) {
        return;
    }
    withinSlop_ = false;
    latest_ = position;
}

void PointerFilter::press(InputSink& sink, PointerId pointer, Position position) {
    if (down_) {
        return;
    }
    down_ = pointer;
    withinSlop_ = true;
    latest_ = position;
    // A finger's press is preceded by a move even when the position is unchanged.
    if (pointer != kMouse || latest_ != delivered_) {
        deliverMove(sink);
    }
    sink.pointerPress(position.x, position.y);
}

void PointerFilter::release(InputSink& sink, PointerId pointer, Position position) {
    if (pointer == down_) {
        move(pointer, position);
        releaseAny(sink);
    }
}

void PointerFilter::releaseAny(InputSink& sink) {
    if (!down_) {
        return;
    }
    down_.reset();
    withinSlop_ = false;
    if (latest_ != delivered_) {
        deliverMove(sink);
    }
    sink.pointerRelease(latest_->x, latest_->y);
}

void PointerFilter::deliverDueMove(InputSink& sink, Clock::time_point now) {
    if (latest_ != delivered_ && now >= nextMove_) {
        nextMove_ = now + kMoveInterval;
        deliverMove(sink);
    }
}

std::optional<PointerFilter::Clock::time_point> PointerFilter::nextMoveDue() const {
    return latest_ != delivered_ ? std::optional(nextMove_) : std::nullopt;
}

void PointerFilter::deliverMove(InputSink& sink) {
    delivered_ = latest_;
    sink.pointerMove(latest_->x, latest_->y);
}

} // namespace pawkeep
