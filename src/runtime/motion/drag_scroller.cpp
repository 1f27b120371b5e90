/*
 * Turns pointer positions into a y for the content, and a release into a glide. The first
 * startScroll after a release takes a grip, later calls drag from it and add samples, and fling
 * ends it and reads the speed from the samples. Glides are tweens owned by the scroller, so disown
 * stops them before a drag or setPercent sets y.
 */
#include "runtime/motion/drag_scroller.h"

#include "runtime/display/stage.h"
#include "runtime/motion/tweens.h"
#include "runtime/time/timer.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

/// The speed at the release is measured over this many milliseconds.
constexpr double kSpeedWindow = 140;
/// A fling goes as far as that speed would in this many milliseconds.
constexpr double kGlide = 220;
constexpr double kOneFrame = 1000.0 / Stage::kFrameRate;

} // namespace

void DragScroller::setContent(DisplayObject& content, const ScrollSettings& settings) {
    content_ = content;
    settings_ = settings;
    grip_.reset();
    setPercent(0);
}

double DragScroller::lowestY() const {
    // Taking y off makes the result independent of the scroll position. A lower edge 1000 below
    // the origin in a view of 375 gives -625.
    const double bottom = content_->boundsUnder(content_->matrix()).bottom() - content_->y();
    return std::min(settings_.viewHeight - bottom, 0.0);
}

void DragScroller::startScroll(Point stagePoint) {
    if (!content_ || content_->parent() == nullptr) {
        return;
    }
    const double y = content_->parent()->globalToLocal(stagePoint).y;
    if (!grip_) {
        disown();
        grip_ = {y, content_->y()};
        samples_.clear();
    }
    samples_.push_back({getTimer(), y});
    forgetOldSamples();
    // Stays set once the hold area is left, so dragging back to the press still moves the content.
    grip_->following = grip_->following || std::abs(y - grip_->pointerY) > settings_.holdArea;
    if (grip_->following) {
        content_->setY(std::clamp(grip_->contentY + y - grip_->pointerY, lowestY(), 0.0));
    }
}

void DragScroller::fling() {
    const bool following = grip_ && grip_->following;
    grip_.reset();
    forgetOldSamples();
    // A pointer that rested longer than the speed window leaves no samples, so nothing glides.
    if (following && content_ && !samples_.empty()) {
        // At least one frame, so the division below cannot be by zero. Moving 70 in 140 ms glides
        // 110.
        const double time = std::max(getTimer() - samples_.front().time, kOneFrame);
        const double glide = (samples_.back().y - samples_.front().y) / time * kGlide;
        tweenTo(this, *content_, settings_.flingSeconds,
                {.y = std::clamp(content_->y() + glide, lowestY(), 0.0), .ease = settings_.ease});
    }
}

void DragScroller::glideBy(double distance) {
    if (content_ && !grip_) {
        tweenTo(
            this, *content_, settings_.flingSeconds,
            {.y = std::clamp(content_->y() + distance, lowestY(), 0.0), .ease = settings_.ease});
    }
}

void DragScroller::forgetOldSamples() {
    while (!samples_.empty() && samples_.front().time < getTimer() - kSpeedWindow) {
        samples_.pop_front();
    }
}

double DragScroller::percent() const {
    return content_ && lowestY() < 0 ? 100 * content_->y() / lowestY() : 0;
}

void DragScroller::setPercent(double percent) {
    disown();
    if (content_) {
        content_->setY(lowestY() * std::clamp(percent, 0.0, 100.0) / 100);
    }
}

} // namespace pawkeep
