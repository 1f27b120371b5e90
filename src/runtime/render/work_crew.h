#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pawkeep {

/// Threads that wait, between tasks, to help the thread that gives one. The task shares its work
/// out itself, by a counter that each thread draws from, and returns once nothing is left.
class WorkCrew {
public:
    /// `helpers` threads beside the one that calls `runOnAll`.
    explicit WorkCrew(std::size_t helpers);
    WorkCrew(const WorkCrew&) = delete;
    WorkCrew& operator=(const WorkCrew&) = delete;
    ~WorkCrew();

    /// Runs the task on this thread and on each helper that wakes in time, and returns when all
    /// of those are done. A helper that wakes after this thread has run out of work stays out, so
    /// a slow wake-up never holds the caller. The task must not throw.
    void runOnAll(const std::function<void()>& task);

private:
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    /// The task of the round under way, while helpers may still join it.
    const std::function<void()>* task_ = nullptr;
    std::uint64_t round_ = 0;
    std::size_t working_ = 0;
    std::vector<std::jthread> helpers_;
};

} // namespace pawkeep
