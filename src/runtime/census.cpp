/*
 * Puts four live counts into one value and words them as a line of text. Displayed objects and
 * listeners come from static counters; timers and tweens are asked of the running application, so
 * runtime() must be usable.
 */
#include "runtime/census.h"

#include "runtime/display/display_object.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/motion/tweens.h"
#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"

namespace pawkeep {

std::string Census::describe() const {
    return std::to_string(displayObjects) + " display objects, " + std::to_string(listeners) +
           " listeners, " + std::to_string(timers) + " timers, " + std::to_string(tweens) +
           " tweens";
}

Census takeCensus() {
    return {.displayObjects = DisplayObject::alive(),
            .listeners = EventDispatcher::listenersAlive(),
            .timers = runtime().scheduler().pending(),
            .tweens = runtime().tweens().running()};
}

} // namespace pawkeep
