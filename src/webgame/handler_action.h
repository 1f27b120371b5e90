#pragma once

#include <functional>
#include <utility>

namespace pawkeep {

/// A call to be made later.
class IHandlerAction {
public:
    virtual ~IHandlerAction() = default;
    virtual void excute() = 0;
    /// Releases what the call holds; it does nothing from then on.
    virtual void dispose() = 0;
};

/// A function with the arguments to call it with.
class HandlerAction final : public IHandlerAction {
public:
    HandlerAction() = default;

    template <class Function, class... Arguments>
    requires std::invocable<Function&, Arguments&...>
    explicit HandlerAction(Function function, Arguments... arguments)
        : call_(std::bind_front(std::move(function), std::move(arguments)...)) {}

    void excute() override {
        if (call_) {
            call_();
        }
    }
    void dispose() override { call_ = nullptr; }

private:
    std::function<void()> call_;
};

} // namespace pawkeep
