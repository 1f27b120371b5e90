#pragma once

#include <cstddef>
#include <string>

namespace pawkeep {

/// How much of the runtime's work is alive. A screen that is left takes its own share with it, so
/// a census stays flat however often the player comes and goes.
struct Census {
    std::size_t displayObjects = 0;
    std::size_t listeners = 0;
    std::size_t timers = 0;
    std::size_t tweens = 0;

    /// Such as "1204 display objects, 310 listeners, 4 timers, 0 tweens".
    std::string describe() const;
};

/// Of the running application. Listeners and display objects are counted over every run alive.
Census takeCensus();

} // namespace pawkeep
