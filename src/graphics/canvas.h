#pragma once

#include "graphics/color.h"
#include "graphics/geometry.h"
#include "graphics/raster.h"

#include <array>
#include <cstdint>
#include <optional>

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

/// How `Canvas::blend` samples a source that a matrix turns or scales: from `near`, a pixel next
/// to where the source's origin falls, by `transform`, in the compositor's fixed point. Two
/// matrices with the same transform draw the same pixels, shifted by the distance between their
/// `near`s.
struct Sampling {
    int nearX = 0;
    int nearY = 0;
    std::array<std::int32_t, 6> transform{};
};

/// Nothing when the matrix flattens the plane or reaches too far to count.
std::optional<Sampling> samplingOf(const Matrix& matrix);

/// Multiplies each pixel's colours by the tint's.
void applyTint(Raster& raster, const Color& tint);
/// Keeps of each pixel as much as the mask, of the same size, covers.
void applyMask(Raster& raster, const Raster& mask);

} // namespace pawkeep
