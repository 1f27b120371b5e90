/*
 * Fetches the step bus and the pointer manager from the runtime's services, so callers share them.
 */
#include "webgame/api.h"

#include "runtime/runtime.h"

namespace pawkeep {

BusEventListener& API::eventListener() {
    return runtime().services().obtain<BusEventListener>();
}

MouseManager& API::mouseManager() {
    return runtime().services().obtain<MouseManager>();
}

} // namespace pawkeep
