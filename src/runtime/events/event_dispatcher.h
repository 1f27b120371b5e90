#pragma once

#include "runtime/events/event.h"
#include "runtime/events/handler.h"
#include "runtime/live_count.h"
#include "runtime/owner.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pawkeep {

struct ListenerOptions {
    /// Higher runs first; equal ones run in the order in which they were added.
    int priority = 0;
    /// Hears the event on its way down to the target, in place of at the target and on its way up.
    bool capture = false;
};

/// Sends named events to listeners. A listener added during a dispatch does not hear that dispatch
/// on that object; one that was removed, or whose owner has ended, is not called.
class EventDispatcher : public Owner {
public:
    /// `function` is a member function of `owner`, or a lambda. The same owner adding the same
    /// member function, or the same lambda expression, for the same type adds it once.
    template <class Object, class Function>
    void addEventListener(std::string_view type, Object* owner, Function function,
                          ListenerOptions options = {}) {
        add(type, *owner, Handler::of(owner, std::move(function)), options);
    }

    template <class Function>
    void removeEventListener(std::string_view type, const Owner* owner, Function memberFunction,
                             bool capture = false) {
        static_assert(std::is_member_function_pointer_v<Function>);
        remove(type, owner, Handler::identityOf(memberFunction), capture);
    }

    /// Removes all of that owner's listeners here, of one type or of every type.
    void removeEventListeners(std::string_view type, const Owner* owner);
    void removeEventListeners(const Owner* owner);

    bool hasEventListener(std::string_view type) const;
    std::size_t listenerCount() const;
    /// How many listeners all dispatchers hold, with those of ended owners that are not yet
    /// dropped.
    static std::size_t listenersAlive();

    /// False when a listener prevented the default.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    bool dispatchEvent(const std::string& type) { return dispatchEvent(Event(type)); }

protected:
    /// The objects that an event passes, from this one outwards, kept alive for the dispatch.
    /// Empty for a dispatcher that stands alone.
    virtual std::vector<std::shared_ptr<EventDispatcher>> eventPath() { return {}; }
    virtual void listenerAdded(std::string_view /*type*/) {}

private:
    struct Listener;

    void add(std::string_view type, const Owner& owner, Handler handler, ListenerOptions options);
    void remove(std::string_view type, const Owner* owner, const std::string& identity,
                bool capture);
    void removeWhere(const std::function<bool(const Listener&)>& unwanted);
    void deliver(Event& event, bool capture);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace pawkeep
