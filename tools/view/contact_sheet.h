#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

struct SheetRequest {
    std::vector<std::string> symbols;
    /// Empty for all of them, or an even choice where there are many.
    std::vector<int> frames;
    /// Each cell is the whole stage, with the symbol's origin at its top left.
    bool onStage = false;
    /// Display frames that pass before each picture, so that what is inside has moved.
    int after = 0;
    /// 0 chooses.
    int columns = 0;
    int width = 1600;
};

/// The frames of symbols side by side, each with its name. It uses the running application's stage.
Raster contactSheet(const SheetRequest& request);

} // namespace pawkeep
