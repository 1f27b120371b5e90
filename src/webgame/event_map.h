#pragma once

#include "runtime/events/event_dispatcher.h"

namespace pawkeep {

/// Listeners that are removed together, at the latest when the map ends.
class EventMap {
public:
    /// `listener` is a member function of `object`, which must outlive the map.
    template <class Object, class Function>
    void addListener(EventDispatcher& dispatcher, std::string_view type, Object* object,
                     Function listener, ListenerOptions options = {}) {
        const auto item =
            findItem(dispatcher, type, object, Handler::identityOf(listener), options.capture);
        if (item != items_.end()) {
            return;
        }
        auto owner = std::make_unique<Owner>();
        dispatcher.addEventListener(type, owner.get(), Handler::of(object, listener).call, options);
        items_.push_back({dispatcher, std::string(type), object, Handler::identityOf(listener),
                          options.capture, std::move(owner)});
    }

    /// Also removes a listener that was added to the dispatcher directly.
    template <class Function>
    void removeListener(EventDispatcher& dispatcher, std::string_view type, const Owner* object,
                        Function listener, bool capture = false) {
        dispatcher.removeEventListener(type, object, listener, capture);
        const auto item =
            findItem(dispatcher, type, object, Handler::identityOf(listener), capture);
        if (item != items_.end()) {
            items_.erase(item);
        }
    }

    void removeAllListener() { items_.clear(); }

private:
    struct ListenerItem {
        Handle<EventDispatcher> dispatcher;
        std::string type;
        const Owner* object;
        std::string listener;
        bool capture;
        /// The registration ends with it.
        std::unique_ptr<Owner> owner;
    };

    std::vector<ListenerItem>::iterator findItem(const EventDispatcher& dispatcher,
                                                 std::string_view type, const Owner* object,
                                                 const std::string& listener, bool capture);

    std::vector<ListenerItem> items_;
};

} // namespace pawkeep
