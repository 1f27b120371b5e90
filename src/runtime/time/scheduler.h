#pragma once

#include "runtime/callback.h"
#include "runtime/owner.h"

#include <cstdint>
#include <map>

namespace pawkeep {

/// Names a delay or an interval. 0 names none.
using TimerId = std::uint64_t;

/// Delays and intervals on the game's clock, in milliseconds. They run at the start of a frame, in
/// the order in which they fell due; an interval runs at most once a frame.
class Scheduler {
public:
    TimerId after(const Owner& owner, double delay, Callback callback);
    TimerId every(const Owner& owner, double period, Callback callback);
    /// Ignores one that has ended.
    void cancel(TimerId id) { entries_.erase(id); }

    double now() const { return now_; }
    std::size_t pending() const;

    /// Moves the clock and runs what is due. What those callbacks start waits for the next call.
    void advanceTo(double now);

private:
    struct Entry {
        Lease lease;
        double due = 0;
        double period = 0;
        bool repeats = false;
        std::shared_ptr<Callback> callback;
    };

    TimerId add(const Owner& owner, double delay, bool repeats, Callback callback);
    void run(TimerId id);

    std::map<TimerId, Entry> entries_;
    TimerId lastId_ = 0;
    double now_ = 0;
};

} // namespace pawkeep
