#pragma once

#include <cstddef>
#include <functional>

namespace pawkeep {

/// Runs `task` once for each index below `count`, on this thread and as many more as help, and
/// returns when all are done. `first`, when given, runs on this thread alone before it joins in:
/// for work that may run on no other.
void onAllCores(std::size_t count, const std::function<void(std::size_t)>& task,
                const std::function<void()>& first = {});

} // namespace pawkeep
