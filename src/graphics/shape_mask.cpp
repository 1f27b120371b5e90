/*
 * Paints a drawable once into a grid of cells and answers point tests from the stored bits.
 * `covers` must use the same scale, corner and row order as the constructor.
 */
#include "graphics/shape_mask.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

/// A room needs no finer cells than this gives, and a tool gets one for each unit.
constexpr double kMostCellsAcross = 400;
constexpr std::uint32_t kFaintestDrawn = 8;

} // namespace

ShapeMask::ShapeMask(const Drawable& drawable) {
    const Rect bounds = drawable.bounds();
    // A longer side of 800 units gives scale 0.5; anything up to 400 units stays at 1.
    scale_ = kMostCellsAcross / std::max({bounds.width, bounds.height, kMostCellsAcross});
    const Matrix toCells = Matrix::scaling(scale_, scale_);
    area_ = toCells.apply(bounds).outerPixels();
    const Raster raster = drawable.rasterise(toCells, area_);
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            drawn_.push_back(raster.pixel(x, y) >> 24U >= kFaintestDrawn);
        }
    }
}

bool ShapeMask::covers(Point point) const {
    // Flooring sends -0.5 to -1, outside the grid, where a plain cast would give cell 0.
    const double x = std::floor(point.x * scale_) - area_.x;
    const double y = std::floor(point.y * scale_) - area_.y;
    return x >= 0 && x < area_.width && y >= 0 && y < area_.height &&
           drawn_[static_cast<std::size_t>(y * area_.width + x)];
}

} // namespace pawkeep
