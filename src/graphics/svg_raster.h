#pragma once

#include "graphics/pixel_rect.h"
#include "graphics/raster.h"
#include "graphics/svg_file.h"

namespace pawkeep {

// Both take an excerpt of an SVG file, may be called from any thread, and throw std::runtime_error
// for a drawing that is not well formed.

/// The pixels of `area` after the drawing has been moved by `matrix`.
Raster rasteriseSvg(const std::string& svg, const Palette& palette, const Matrix& matrix,
                    const PixelRect& area);

/// The box around what is drawn within `viewBox`.
Rect measureSvg(const std::string& svg, const Palette& palette, const Rect& viewBox);

} // namespace pawkeep
