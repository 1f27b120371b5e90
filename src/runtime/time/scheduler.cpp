/*
 * Runs callbacks on a clock that moves only when advanceTo() is called. It first collects the ids
 * that are due and then looks each one up again as its turn comes, so callbacks may add and cancel
 * entries freely.
 */
#include "runtime/time/scheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pawkeep {
namespace {

/// Three frames must count as 100 ms although a frame is no whole number of them.
constexpr double kRoundingSlack = 1e-3;

} // namespace

TimerId Scheduler::after(const Owner& owner, double delay, Callback callback) {
    return add(owner, delay, false, std::move(callback));
}

TimerId Scheduler::every(const Owner& owner, double period, Callback callback) {
    return add(owner, period, true, std::move(callback));
}

TimerId Scheduler::add(const Owner& owner, double delay, bool repeats, Callback callback) {
    // Ids count up from 1, which leaves 0 free to mean no timer.
    entries_[++lastId_] = {owner.lease(), now_ + delay, delay, repeats,
                           std::make_shared<Callback>(std::move(callback))};
    return lastId_;
}

std::size_t Scheduler::pending() const {
    return std::ranges::count_if(entries_,
                                 [](const auto& entry) { return entry.second.lease.alive(); });
}

void Scheduler::advanceTo(double now) {
    now_ = now;
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& [id, entry] : entries_) {
        // Entries whose owner has ended are taken early, so that run() erases them.
        if (entry.due <= now + kRoundingSlack || !entry.lease.alive()) {
            due.emplace_back(entry.due, id);
        }
    }
    // Equal times are ordered by id, so the older timer runs first.
    std::ranges::sort(due);
    for (const auto& [time, id] : due) {
        run(id);
    }
}

void Scheduler::run(TimerId id) {
    const auto found = entries_.find(id);
    // A callback earlier in this round may have cancelled it.
    if (found == entries_.end()) {
        return;
    }
    // The copy shares ownership of the callback, which may cancel its own timer while it runs.
    const Entry entry = found->second;
    if (entry.repeats && entry.lease.alive()) {
        // With a period of 100, one due at 100 and run at 110 is next due at 200, without drift;
        // run at 350, it is next due at 350, and the missed runs are dropped.
        found->second.due = std::max(entry.due + entry.period, now_);
    } else {
        entries_.erase(found);
    }
    if (entry.lease.alive()) {
        runCallback(*entry.callback);
    }
}

} // namespace pawkeep
