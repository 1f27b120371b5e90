#pragma once

#include "runtime/owner.h"

#include <utility>

namespace pawkeep {

/// The function in a form that does nothing once its owner has ended. For callbacks that are handed
/// to the platform, which knows no owners.
template <class Function>
auto whileAlive(const Owner* owner, Function function) {
    return [lease = owner->lease(), function = std::move(function)](auto&&... arguments) {
        if (lease.alive()) {
            function(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace pawkeep
