#pragma once

#include "graphics/drawable.h"
#include "runtime/render/draw_item.h"

#include <stdexcept>

namespace pawkeep {

/// A drawable at one size and angle, in one tint.
struct RasterOrder {
    DrawablePtr drawable;
    Matrix matrix;
    /// Which pixels are wanted, after the matrix.
    PixelRect area;
    Color tint;

    std::uint64_t key() const;
};

struct RasterJob {
    RasterOrder order;
    std::shared_ptr<Sheet> sheet;
};

/// Fills each job's sheet, on all cores, and returns when they are done. A drawing that fails is
/// traced and stays empty.
void runRasterJobs(const std::vector<RasterJob>& jobs);

/// The same on any thread, for drawables that are not bound to their own: gives the faults in
/// place of tracing them.
std::vector<std::runtime_error> fillSheets(const std::vector<RasterJob>& jobs);

} // namespace pawkeep
