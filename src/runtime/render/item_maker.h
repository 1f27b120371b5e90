#pragma once

#include "runtime/render/raster_cache.h"

namespace pawkeep {

/// What an object has from those around it.
struct DrawState {
    /// To the screen's pixels.
    Matrix matrix;
    PixelRect clip;
    Color tint = Color::white();
    double alpha = 1;

    bool operator==(const DrawState&) const = default;
};

/// What raster an item needs.
enum class Wanted {
    /// In motion: one resampled from an upright raster of a standard size.
    resampled,
    /// At rest: its own. If it was resampled, it stays so until its own has been made in the
    /// background, so that coming to rest costs a frame nothing.
    ownSoon,
    /// Its own, in this frame.
    ownNow,
};

/// Chooses the raster by which a drawable is shown. One at rest gets its own, as sharp as the
/// screen. One that is turning or changing size is resampled from an upright raster of a standard
/// size, so that motion never rasterises frame after frame.
class ItemMaker {
public:
    /// `screenScale` is the size of a stage unit in pixels.
    ItemMaker(RasterCache& cache, Point screenScale) : cache_(cache), screenScale_(screenScale) {}

    /// Nothing when it is out of sight.
    std::optional<DrawItem> make(const DrawablePtr& drawable, const DrawState& state,
                                 Wanted wanted) const;
    /// Has the raster by which it would be shown at rest made on another thread, ahead of the
    /// frame that shows it. False when that has to wait for a later frame.
    bool foresee(const DrawablePtr& drawable, const DrawState& state) const;

private:
    RasterOrder standardOrder(const DrawablePtr& drawable, const DrawState& state) const;
    DrawItem shifted(const RasterOrder& order, std::uint64_t key, Point shift,
                     const DrawState& state) const;
    DrawItem resampled(const RasterOrder& order, const DrawState& state) const;

    RasterCache& cache_;
    Point screenScale_;
};

} // namespace pawkeep
