#pragma once

#include "graphics/color.h"
#include "graphics/geometry.h"
#include "graphics/raster.h"

namespace pawkeep {

/// Lays rasters and colours over a raster. Each call touches only the pixels of `area`, which must
/// lie on the canvas, and gives each pixel the same value whatever the area.
class Canvas {
public:
    /// The raster's first pixel stands at (`left`, `top`) of the coordinates that the calls use.
    explicit Canvas(Raster& raster, int left = 0, int top = 0);

    void fill(const PixelRect& area, const Color& color);
    /// Pixel for pixel, with the source's first one at (x, y).
    void blend(const PixelRect& area, const Raster& source, int x, int y, double alpha);
    /// The same for a source that is known to be opaque.
    void copy(const PixelRect& area, const Raster& source, int x, int y);
    /// Turned or scaled by `matrix`, which takes the source's pixels to the canvas's.
    void blend(const PixelRect& area, const Raster& source, const Matrix& matrix, double alpha);

private:
    Raster& raster_;
    int left_;
    int top_;
};

/// Multiplies each pixel's colours by the tint's.
void applyTint(Raster& raster, const Color& tint);
/// Keeps of each pixel as much as the mask, of the same size, covers.
void applyMask(Raster& raster, const Raster& mask);

} // namespace pawkeep
