/*
 * Keeps a dispatcher's listeners in one list ordered by priority, and passes events along a path:
 * inwards through capturing listeners, to the target, then outwards if the event bubbles. Each
 * listener holds a lease on its owner and is called only while that is alive, so removal and an
 * owner's end are handled by the same check during a running dispatch.
 */
#include "runtime/events/event_dispatcher.h"

#include "runtime/callback.h"

#include <algorithm>

namespace pawkeep {

struct EventDispatcher::Listener {
    std::string type;
    // Only compared, never followed: the lease tells whether the owner still exists.
    const Owner* owner;
    Lease lease;
    Handler handler;
    ListenerOptions options;
    [[no_unique_address]] LiveCount<Listener> counted;

    bool is(std::string_view otherType, const Owner* otherOwner, const std::string& identity,
            bool capture) const {
        // An empty identity matches nothing, so such a listener can be added twice and is removed
        // only through its owner.
        return type == otherType && owner == otherOwner && !identity.empty() &&
               handler.identity == identity && options.capture == capture;
    }
};

void EventDispatcher::add(std::string_view type, const Owner& owner, Handler handler,
                          ListenerOptions options) {
    // Done first, so that a new owner at a reused address is not taken for an ended one.
    removeWhere([](const Listener& listener) { return !listener.lease.alive(); });
    for (const auto& listener : listeners_) {
        // Priority is not compared: adding again with another one keeps the old place.
        if (listener->is(type, &owner, handler.identity, options.capture)) {
            return;
        }
    }
    // The first lower priority marks the place: with 5, 0, 0 present, a 3 goes second and another
    // 0 goes last.
    const auto place = std::ranges::find_if(listeners_, [&](const auto& listener) {
        return listener->options.priority < options.priority;
    });
    listeners_.insert(place,
                      std::make_shared<Listener>(Listener{std::string(type), &owner, owner.lease(),
                                                          std::move(handler), options}));
    listenerAdded(type);
}

void EventDispatcher::remove(std::string_view type, const Owner* owner, const std::string& identity,
                             bool capture) {
    removeWhere([&](const Listener& each) { return each.is(type, owner, identity, capture); });
}

void EventDispatcher::removeEventListeners(std::string_view type, const Owner* owner) {
    removeWhere([&](const Listener& each) { return each.owner == owner && each.type == type; });
}

void EventDispatcher::removeEventListeners(const Owner* owner) {
    removeWhere([&](const Listener& each) { return each.owner == owner; });
}

void EventDispatcher::removeWhere(const std::function<bool(const Listener&)>& unwanted) {
    // What a lambda has captured must not be destroyed while the list is being changed.
    const CallScope scope;
    std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& listener) {
        if (!unwanted(*listener)) {
            return false;
        }
        // A delivery under way holds its own copy of the list; the emptied lease makes it pass
        // over this listener.
        listener->lease = {};
        releaseLater(listener);
        return true;
    });
}

std::size_t EventDispatcher::listenersAlive() {
    return LiveCount<Listener>::alive();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(listeners_, [&](const auto& listener) {
        return listener->type == type && listener->lease.alive();
    });
}

std::size_t EventDispatcher::listenerCount() const {
    return std::ranges::count_if(listeners_, [](const auto& each) { return each->lease.alive(); });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    const std::vector<std::shared_ptr<EventDispatcher>> path = eventPath();
    event.target_ = this;
    // The path starts with this object, so index 0 is left out: a path of 3 captures at 2, then 1.
    // An empty path skips both loops.
    for (std::size_t outer = path.size(); outer > 1 && !event.stopped_; --outer) {
        path[outer - 1]->deliver(event, true);
    }
    if (!event.stopped_) {
        deliver(event, false);
    }
    for (std::size_t outer = 1; outer < path.size() && event.bubbles() && !event.stopped_;
         ++outer) {
        path[outer]->deliver(event, false);
    }
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event, bool capture) {
    std::vector<std::shared_ptr<Listener>> hearers;
    for (const auto& listener : listeners_) {
        if (listener->options.capture == capture && listener->type == event.type()) {
            hearers.push_back(listener);
        }
    }
    // A listener may destroy a dispatcher that stands alone: no member is touched from here on.
    event.currentTarget_ = this;
    for (const auto& listener : hearers) {
        // Asked before each call, since the previous listener may have removed this one, ended its
        // owner or stopped the event.
        if (listener->lease.alive() && !event.stoppedAtOnce_) {
            runCallback([&] { listener->handler.call(event); });
        }
    }
}

} // namespace pawkeep
