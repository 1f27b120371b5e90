#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace pawkeep {

using Callback = std::function<void()>;

/// Marks that game code is running. What is released meanwhile lives until the outermost scope
/// ends, so a handler may remove the very object that it runs on.
class CallScope {
public:
    CallScope();
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    /// Throws when handlers call each other without end.
    static void checkDepth();
};

/// Lets go of the object once no handler is running; at once when none is.
void releaseLater(std::shared_ptr<void> object);

/// How every trace line about an error that a handler let out begins.
inline constexpr const char* kUncaughtErrorPrefix = "[Runtime] uncaught error: ";

void reportUncaught(const std::exception& error);

/// Runs one handler. An error that it lets out is traced and ends that handler alone.
template <class Function>
void runCallback(Function&& function) {
    const CallScope scope;
    try {
        CallScope::checkDepth();
        function();
    } catch (const std::exception& error) {
        reportUncaught(error);
    }
}

} // namespace pawkeep
