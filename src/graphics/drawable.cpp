/*
 * Numbers drawables, checks what they are asked to draw, and makes a raster drawable through
 * Cairo. Callers go through `rasterise`, which hands over to the subclass's `draw`.
 */
#include "graphics/drawable.h"

#include "graphics/cairo_tools.h"

#include <atomic>

namespace pawkeep {
namespace {

// Atomic, so that two threads get different numbers; the first is 1.
std::uint64_t freshId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

class RasterDrawable : public Drawable {
public:
    explicit RasterDrawable(std::shared_ptr<const Raster> raster) : raster_(std::move(raster)) {}

    Rect bounds() const override {
        return {0, 0, static_cast<double>(raster_->width()),
                static_cast<double>(raster_->height())};
    }

private:
    Raster draw(const Matrix& matrix, const PixelRect& area) const override {
        return paintWithCairo(matrix, area, [this](cairo_t* cairo) { paint(cairo); });
    }

    void paint(cairo_t* cairo) const {
        const SurfacePtr surface = surfaceOver(*raster_);
        // Installs a new source pattern, so the extend mode must be set after it.
        cairo_set_source_surface(cairo, surface.get(), 0, 0);
        // Without padding an enlarged picture fades out along its edges.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        // Bounds the padding, which would otherwise go on without end.
        cairo_rectangle(cairo, 0, 0, raster_->width(), raster_->height());
        cairo_fill(cairo);
    }

    std::shared_ptr<const Raster> raster_;
};

} // namespace

Drawable::Drawable() : id_(freshId()) {}

Raster Drawable::rasterise(const Matrix& matrix, const PixelRect& area) const {
    // `draw` can therefore count on a non-empty area and an invertible matrix.
    return area.empty() || !matrix.inverse() ? Raster() : draw(matrix, area);
}

DrawablePtr drawableOf(std::shared_ptr<const Raster> raster) {
    return std::make_shared<RasterDrawable>(std::move(raster));
}

} // namespace pawkeep
