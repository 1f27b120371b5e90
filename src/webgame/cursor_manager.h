#pragma once

namespace pawkeep {

/// Whether a salon tool is being dragged, so that the helpers know when to hide it.
struct CursorManager {
    bool isDrag = false;

    static CursorManager& getInstance();
};

} // namespace pawkeep
