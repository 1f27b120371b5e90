#include "runtime/time/idle_work.h"

#include "runtime/callback.h"

namespace pawkeep {

void IdleWork::add(const Owner& owner, Step step) {
    waiting_.push_back({owner.lease(), std::move(step)});
}

bool IdleWork::runNext() {
    while (!waiting_.empty() && !waiting_.front().lease.alive()) {
        waiting_.pop_front();
    }
    if (waiting_.empty()) {
        return false;
    }
    // A step that fails is reported and not tried again.
    bool more = false;
    const Step step = waiting_.front().step;
    runCallback([&] { more = step(); });
    if (!more && !waiting_.empty()) {
        waiting_.pop_front();
    }
    return true;
}

} // namespace pawkeep
