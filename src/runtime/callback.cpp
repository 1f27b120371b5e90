#include "runtime/callback.h"

#include "runtime/trace.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace pawkeep {
namespace {

constexpr int kDeepestNesting = 400;

// These mirror the thread's call stack: both are empty whenever no handler runs.
thread_local int depth = 0;
thread_local std::vector<std::shared_ptr<void>> released;

} // namespace

CallScope::CallScope() {
    ++depth;
}

CallScope::~CallScope() {
    // Destructors may release more, so the scope stays open until nothing is left.
    while (depth == 1 && !released.empty()) {
        std::exchange(released, {}).clear();
    }
    --depth;
}

void CallScope::checkDepth() {
    if (depth > kDeepestNesting) {
        throw std::runtime_error("handlers call each other without end");
    }
}

void releaseLater(std::shared_ptr<void> object) {
    if (depth > 0) {
        released.push_back(std::move(object));
    }
}

void reportUncaught(const std::exception& error) {
    trace(std::string(kUncaughtErrorPrefix) + error.what());
}

} // namespace pawkeep
