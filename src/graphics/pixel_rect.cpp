/*
 * Hands the overlap and the cover of two pixel boxes to the shared box helpers.
 */
#include "graphics/pixel_rect.h"

#include "graphics/box_arithmetic.h"

namespace pawkeep {

PixelRect PixelRect::intersection(const PixelRect& other) const {
    return overlapOf(*this, other);
}

PixelRect PixelRect::united(const PixelRect& other) const {
    return coverOf(*this, other);
}

} // namespace pawkeep
