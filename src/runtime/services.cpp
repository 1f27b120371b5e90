/*
 * Keeps the objects in the order in which their types were first put, and drops them from the
 * back.
 */
#include "runtime/services.h"

#include "runtime/callback.h"

#include <algorithm>
#include <utility>

namespace pawkeep {

void* Services::find(std::type_index type) const {
    const auto found = std::ranges::find(entries_, type, &Entry::type);
    return found == entries_.end() ? nullptr : found->object.get();
}

// A replaced object's entry keeps its place in that order. A null object, as `remove` puts, leaves
// an entry for which `find` gives null.
void Services::put(std::type_index type, std::shared_ptr<void> object) {
    const auto found = std::ranges::find(entries_, type, &Entry::type);
    if (found == entries_.end()) {
        entries_.push_back({type, std::move(object)});
    } else {
        releaseLater(std::exchange(found->object, std::move(object)));
    }
}

void Services::clear() {
    while (!entries_.empty()) {
        // Taken out first, so that its destructor finds the list whole.
        const Entry last = std::move(entries_.back());
        entries_.pop_back();
    }
}

} // namespace pawkeep
