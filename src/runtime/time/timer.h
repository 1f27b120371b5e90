#pragma once

#include "runtime/events/event_dispatcher.h"
#include "runtime/time/scheduler.h"

namespace pawkeep {

/// Calls back once, after that many milliseconds; a delay of 0 waits for the next frame.
TimerId setTimeout(const Owner* owner, double delay, Callback callback);
TimerId setInterval(const Owner* owner, double period, Callback callback);
/// Cancels either kind and sets the id to 0.
void clearTimer(TimerId& id);
/// Milliseconds of game time since the launch.
double getTimer();

/// Ticks a number of times, or for good. It stops when it is destroyed.
class Timer : public EventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    /// A repeat count of 0 means for good.
    explicit Timer(double delay, int repeatCount = 0) : delay_(delay), repeatCount_(repeatCount) {}

    /// A running timer runs on; a stopped one waits a whole delay for its next tick.
    void start();
    void stop();
    /// Stops, and counts from 0 again.
    void reset();

    bool running() const { return id_ != 0; }
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }

private:
    void tick();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    TimerId id_ = 0;
};

} // namespace pawkeep
