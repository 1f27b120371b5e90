#include "graphics/raster.h"

#include <algorithm>

namespace pawkeep {

bool Raster::opaque() const {
    return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >= 0xFF000000U; });
}

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const PixelRect shared{left, top, std::min(right(), other.right()) - left,
                           std::min(bottom(), other.bottom()) - top};
    return shared.empty() ? PixelRect{} : shared;
}

PixelRect PixelRect::united(const PixelRect& other) const {
    if (empty() || other.empty()) {
        return empty() ? other : *this;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
}

} // namespace pawkeep
