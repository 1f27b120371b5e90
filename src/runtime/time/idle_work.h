#pragma once

#include "runtime/owner.h"

#include <deque>
#include <functional>

namespace pawkeep {

/// Work made ahead of the moment it is wanted, in the part of a frame that nothing else needs.
/// Each piece is short; a frame that wants the work before it is done does it itself.
class IdleWork {
public:
    /// Does one short piece and says whether more is left.
    using Step = std::function<bool()>;

    /// The step runs, piece by piece in later idle moments, until it is done or its owner ends.
    void add(const Owner& owner, Step step);
    /// One piece of the work that was added first; false when nothing is waiting.
    bool runNext();

private:
    struct Entry {
        Lease lease;
        Step step;
    };

    std::deque<Entry> waiting_;
};

} // namespace pawkeep
