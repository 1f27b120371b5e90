#pragma once

#include "graphics/canvas.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace pawkeep {

/// Finished pixels, and where their first one lies from the origin of what they show.
struct Sheet {
    Raster pixels;
    int left = 0;
    int top = 0;
    bool opaque = false;
    /// Of `pixels`, a block that no pixel lets anything show through: the whole when `opaque`.
    PixelRect opaqueRows;
};

/// Folds numbers into a key that stands for all of them.
class Fingerprint {
public:
    template <class... Numbers>
    Fingerprint& add(Numbers... numbers) {
        (mix(numbers), ...);
        return *this;
    }
    Fingerprint& add(const PixelRect& rect) { return add(rect.x, rect.y, rect.width, rect.height); }
    Fingerprint& add(const Matrix& m) { return add(m.a, m.b, m.c, m.d, m.tx, m.ty); }

    std::uint64_t value() const { return value_; }

private:
    template <class Number>
    void mix(Number number) {
        if constexpr (std::is_floating_point_v<Number>) {
            value_ ^= std::bit_cast<std::uint64_t>(number);
        } else {
            value_ ^= static_cast<std::uint64_t>(number);
        }
        value_ *= 0x9E3779B97F4A7C15U;
        value_ ^= value_ >> 29U;
    }

    std::uint64_t value_ = 0x243F6A8885A308D3U;
};

/// One step of drawing a frame: a sheet or a plain colour, laid over an area of the screen.
struct DrawItem {
    PixelRect area;
    /// Null for a plain colour.
    std::shared_ptr<const Sheet> sheet;
    Color color;
    /// From the sheet's pixels to the screen's. Unless `resampled`, only a shift by whole pixels.
    Matrix matrix;
    bool resampled = false;
    double alpha = 1;
    /// Items with the same one draw the same pixels.
    std::uint64_t fingerprint = 0;

    /// Whether nothing below it shows anywhere in that part of the screen.
    bool hides(const PixelRect& part) const;
    void draw(Canvas& canvas, const PixelRect& part) const;
};

using DrawList = std::vector<DrawItem>;

/// Draws that part of the screen. `ground` lies below everything, where there is one.
void drawItems(const DrawList& items, Canvas& canvas, const PixelRect& part,
               std::optional<Color> ground);

} // namespace pawkeep
