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
    void setDrawable(DrawablePtr drawable) {
        noteDrawnChange();
        drawable_ = std::move(drawable);
    }

private:
    DrawablePtr drawable_;
};

/// Shows pixels, such as a downloaded picture's, one unit each.
class Bitmap : public Shape {
public:
    explicit Bitmap(std::shared_ptr<const Raster> pixels = nullptr) {
        setBitmapData(std::move(pixels));
    }

    void setBitmapData(std::shared_ptr<const Raster> pixels) {
        setDrawable(pixels ? drawableOf(std::move(pixels)) : nullptr);
    }
};

} // namespace pawkeep
