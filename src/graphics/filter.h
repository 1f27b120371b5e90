#pragma once

#include "graphics/color.h"
#include "graphics/geometry.h"
#include "graphics/raster.h"

namespace pawkeep {

/// A glow or, with an offset, a shadow: the object's outline, blurred and coloured.
struct Filter {
    Color color;
    /// The width of the blur, in stage units.
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    /// How many times it is blurred.
    int quality = 1;
    Point offset;
    /// Falls inside the object in place of around it.
    bool inner = false;
    /// Leaves only the glow.
    bool knockout = false;

    /// The same in pixels, with every number brought within sane limits.
    Filter scaled(double scaleX, double scaleY) const;
    /// How far beyond the object it can reach.
    int reach() const;
};

/// The raster must have a free margin of the filter's reach.
void applyFilter(Raster& raster, const Filter& filter);

} // namespace pawkeep
