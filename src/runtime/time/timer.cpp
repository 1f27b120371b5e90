/*
 * Forwards timer calls to the runtime's scheduler, and builds on them a counting timer whose
 * interval id also tells whether it is running.
 */
#include "runtime/time/timer.h"

#include "runtime/runtime.h"

#include <utility>

namespace pawkeep {

TimerId setTimeout(const Owner* owner, double delay, Callback callback) {
    return runtime().scheduler().after(*owner, delay, std::move(callback));
}

TimerId setInterval(const Owner* owner, double period, Callback callback) {
    return runtime().scheduler().every(*owner, period, std::move(callback));
}

void clearTimer(TimerId& id) {
    runtime().scheduler().cancel(std::exchange(id, 0));
}

double getTimer() {
    return runtime().scheduler().now();
}

void Timer::start() {
    if (!running()) {
        id_ = setInterval(this, delay_, [this] { tick(); });
    }
}

void Timer::stop() {
    clearTimer(id_);
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::tick() {
    // A TIMER listener may destroy this timer, so the handle is tested before members are read
    // again.
    const Handle<Timer> self(this);
    ++currentCount_;
    dispatchEvent(TIMER);
    if (self && repeatCount_ > 0 && currentCount_ >= repeatCount_) {
        // Stopping first lets a TIMER_COMPLETE listener call start(), which ignores a running
        // timer.
        stop();
        dispatchEvent(TIMER_COMPLETE);
    }
}

} // namespace pawkeep
