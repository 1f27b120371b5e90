#pragma once

#include "graphics/figure.h"
#include "runtime/display/display_object.h"

namespace pawkeep {

/// Shows one drawable. The pointer on it goes to the clip that holds it.
class Shape : public DisplayObject {
public:
    explicit Shape(DrawablePtr drawable = nullptr) : drawable_(std::move(drawable)) {}
    explicit Shape(const Figure& figure) : Shape(drawableOf(figure)) {}
    /// A filled rectangle.
    Shape(const Rect& box, const Color& fill) : Shape(Figure{.box = box, .fill = fill}) {}

    const DrawablePtr& drawable() const override { return drawable_; }
    void setDrawable(DrawablePtr drawable) { drawable_ = std::move(drawable); }

private:
    DrawablePtr drawable_;
};

/// Shows pixels, such as a downloaded picture's, one unit each.
class Bitmap : public Shape {
public:
    explicit Bitmap(std::shared_ptr<const Raster> pixels = nullptr) {
        setBitmapData(std::move(pixels));
    }

    const std::shared_ptr<const Raster>& bitmapData() const { return pixels_; }
    void setBitmapData(std::shared_ptr<const Raster> pixels) {
        pixels_ = std::move(pixels);
        setDrawable(pixels_ ? drawableOf(pixels_) : nullptr);
    }

private:
    std::shared_ptr<const Raster> pixels_;
};

} // namespace pawkeep
