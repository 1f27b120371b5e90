#pragma once

#include "runtime/events/event_dispatcher.h"

#include <vector>

namespace pawkeep {

class DisplayObject;
class Stage;

/// The kinds of message on the step bus.
struct GameType {
    static constexpr const char* NEXT_GAME = "nextGame";
    static constexpr const char* MORE_GAME = "moreGame";
    static constexpr const char* MID_LOADING = "midLoading";
};

/// A message on the step bus: its type is the kind, its value the arguments that were sent.
using BusEvent = ValueEvent<std::vector<int>>;

/// The bus over which steps talk to whoever runs them. Handlers run inside `send`.
class BusEventListener {
public:
    /// The handler takes nothing or a `BusEvent&`, and ends with its owner.
    template <class Object, class Function>
    void add(std::string_view kind, Object* owner, Function handler) {
        dispatcher_.addEventListener(kind, owner, std::move(handler));
    }
    void remove(std::string_view kind, const Owner* owner) {
        dispatcher_.removeEventListeners(kind, owner);
    }

    template <class... Arguments>
    void send(const std::string& kind, Arguments... arguments) {
        dispatcher_.dispatchEvent(BusEvent(kind, {arguments...}));
    }

private:
    EventDispatcher dispatcher_;
};

/// Told of each start of the photo game. The runtime looks after the pointer, so it has no work.
class MouseManager {
public:
    void Init(Stage& /*stage*/, DisplayObject& /*game*/) {}
};

/// The framework's application-wide objects.
struct API {
    static BusEventListener& eventListener();
    static MouseManager& mouseManager();
};

} // namespace pawkeep
