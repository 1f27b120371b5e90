#pragma once

#include <chrono>
#include <thread>

namespace pawkeep::test {

/// Waits for another thread or process. The limit is generous: it only ends a test that has failed.
template <typename Condition>
bool eventually(Condition holds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

} // namespace pawkeep::test
