#pragma once

#include "graphics/color.h"
#include "graphics/geometry.h"
#include "graphics/raster.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace pawkeep {

/// Something that can be drawn at any size. It never changes, so its rasters can be kept.
class Drawable {
public:
    Drawable();
    virtual ~Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// No other drawable has it, now or later.
    std::uint64_t id() const { return id_; }

    virtual Rect bounds() const = 0;
    /// Whether the point, which lies within the bounds, is on the drawn shape.
    virtual bool covers(Point /*point*/) const { return true; }
    /// Makes what `covers` needs, on any thread, so that the first test of a point finds it.
    virtual void prepareCover() const {}
    /// The colour, when it is nothing but its bounds filled with one.
    virtual std::optional<Color> solidColor() const { return std::nullopt; }

    /// On which threads it may be rasterised.
    enum class Threading { ownThreadOnly, whole, inPieces };
    virtual Threading threading() const { return Threading::ownThreadOnly; }

    /// The pixels of `area` after the drawing has been moved by `matrix`.
    Raster rasterise(const Matrix& matrix, const PixelRect& area) const;

protected:
    virtual Raster draw(const Matrix& matrix, const PixelRect& area) const = 0;

private:
    std::uint64_t id_;
};

using DrawablePtr = std::shared_ptr<const Drawable>;

/// A raster as a drawable, one unit a pixel.
DrawablePtr drawableOf(std::shared_ptr<const Raster> raster);

} // namespace pawkeep
