#pragma once

#include <atomic>
#include <cstddef>

namespace pawkeep {

/// Counts the objects of one kind that are alive. Keep it as a member, so that copies count too.
template <class Kind>
class LiveCount {
public:
    LiveCount() { ++alive_; }
    LiveCount(const LiveCount& /*other*/) { ++alive_; }
    LiveCount& operator=(const LiveCount& /*other*/) { return *this; }
    ~LiveCount() { --alive_; }

    static std::size_t alive() { return alive_; }

private:
    static inline std::atomic<std::size_t> alive_ = 0;
};

} // namespace pawkeep
