#include "graphics/raster.h"

#include <algorithm>

namespace pawkeep {

bool Raster::opaque() const {
    return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >= 0xFF000000U; });
}

} // namespace pawkeep
