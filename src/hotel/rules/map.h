#pragma once

#include "hotel/rules/grid.h"

namespace pawkeep::hotel {

/// The hotel's floor: a loop of corridors round the pens.
struct Map {
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 40;
    static constexpr int kCellSize = 20; ///< in stage units
    static constexpr Cell kStart{14, 14};

    /// 1 where the floor is blocked, 0 where the sitter may walk.
    static int arrMap(int x, int y);

    static Grid makeGrid();
};

} // namespace pawkeep::hotel
