/*
 * Finds a map entry by its full registration, which lets the map refuse duplicates and drop single
 * listeners.
 */
#include "webgame/event_map.h"

#include <algorithm>

namespace pawkeep {

std::vector<EventMap::ListenerItem>::iterator
EventMap::findItem(const EventDispatcher& dispatcher, std::string_view type, const Owner* object,
                   const std::string& listener, bool capture) {
    // All five parts must agree; the same listener with another capture flag is a separate entry.
    return std::ranges::find_if(items_, [&](const ListenerItem& item) {
        return item.dispatcher.get() == &dispatcher && item.type == type && item.object == object &&
               item.listener == listener && item.capture == capture;
    });
}

} // namespace pawkeep
