#include "graphics/raster.h"

#include <algorithm>

namespace pawkeep {

namespace {

bool solid(std::uint32_t pixel) {
    return pixel >= 0xFF000000U;
}

} // namespace

bool Raster::opaque() const {
    return std::ranges::all_of(pixels_, solid);
}

PixelRect Raster::opaqueRows() const {
    PixelRect longest{0, 0, width_, 0};
    int runFrom = 0;
    for (int y = 0; y < height_; ++y) {
        if (!std::all_of(row(y), row(y) + width_, solid)) {
            runFrom = y + 1;
        } else if (y + 1 - runFrom > longest.height) {
            longest = {0, runFrom, width_, y + 1 - runFrom};
        }
    }
    return longest;
}

} // namespace pawkeep
