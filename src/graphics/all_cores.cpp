/*
 * Shares out the indexes through one atomic counter, so that a thread with a slow task leaves the
 * rest to the others.
 */
#include "graphics/all_cores.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pawkeep {
namespace {

constexpr std::size_t kMostThreads = 8;

} // namespace

void onAllCores(std::size_t count, const std::function<void(std::size_t)>& task,
                const std::function<void()>& first) {
    std::atomic<std::size_t> next = 0;
    const auto take = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            task(index);
        }
    };
    static const std::size_t cores =
        std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1U), kMostThreads);
    // Declared after what the helpers use, so that they are joined before it goes away.
    std::vector<std::jthread> helpers;
    // The caller works too: 3 tasks on 8 cores start 2 helpers.
    while (helpers.size() + 1 < std::min(cores, count)) {
        helpers.emplace_back(take);
    }
    if (first) {
        first();
    }
    take();
}

} // namespace pawkeep
