/*
 * Runs one task on the caller and on waiting helpers at once. `runOnAll` publishes a pointer to
 * the task and raises `round_`, by which `serve` knows a round it has not served; `working_`
 * counts the helpers inside the task.
 */
#include "runtime/render/work_crew.h"

namespace pawkeep {

WorkCrew::WorkCrew(std::size_t helpers) {
    for (std::size_t each = 0; each < helpers; ++each) {
        helpers_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

WorkCrew::~WorkCrew() {
    for (std::jthread& helper : helpers_) {
        helper.request_stop();
    }
    helpers_.clear();
}

void WorkCrew::runOnAll(const std::function<void()>& task) {
    {
        const std::scoped_lock lock(mutex_);
        task_ = &task;
        ++round_;
    }
    wake_.notify_all();
    task();
    std::unique_lock lock(mutex_);
    // Withdrawn before the wait, so that no helper joins late and reads a function the caller may
    // have destroyed.
    task_ = nullptr;
    done_.wait(lock, [this] { return working_ == 0; });
}

void WorkCrew::serve(const std::stop_token& stop) {
    std::uint64_t served = 0;
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [&] { return round_ != served; })) {
        served = round_;
        if (task_ == nullptr) {
            continue;
        }
        const std::function<void()>& task = *task_;
        ++working_;
        lock.unlock();
        task();
        lock.lock();
        if (--working_ == 0) {
            done_.notify_one();
        }
    }
}

} // namespace pawkeep
