/*
 * Fetches the shared drag flag from the runtime's services.
 */
#include "webgame/cursor_manager.h"

#include "runtime/runtime.h"

namespace pawkeep {

CursorManager& CursorManager::getInstance() {
    return runtime().services().obtain<CursorManager>();
}

} // namespace pawkeep
