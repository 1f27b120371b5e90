/*
 * Composites fills and pictures onto a raster by wrapping the pixel memory of both sides in
 * short-lived pixman images. The calls take canvas coordinates, and subtracting `left_` and `top_`
 * gives the raster's own. A picture under a matrix first goes through `samplingOf`, which turns
 * the matrix into the fixed-point mapping that pixman wants, or refuses it. Tints and masks change
 * a whole raster in place.
 */
#include "graphics/canvas.h"

#include "graphics/cairo_tools.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

// Pixman is Cairo's own compositor. Calling it directly saves Cairo's set-up for each of the
// thousand small pictures that a frame can hold.

namespace pawkeep {
namespace {

using Image = std::unique_ptr<pixman_image_t, FreeWith<pixman_image_unref>>;

/// Pixman counts in 16.16 fixed point.
constexpr double kFixedPointLimit = 30000;

// Borrows the raster's memory without copying, so the raster must outlive the image. The cast is
// needed because pixman takes no const pointer; a source is only read.
Image imageOver(const Raster& raster) {
    return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, raster.width(), raster.height(),
                                          const_cast<std::uint32_t*>(raster.row(0)),
                                          raster.width() * 4));
}

Image solidImage(std::uint32_t pixel) {
    // Multiplying by 0x101 repeats the byte: 0x80 becomes 0x8080 and 0xFF the full 0xFFFF.
    const auto wide = [&](unsigned shift) {
        return static_cast<std::uint16_t>((pixel >> shift & 0xFFU) * 0x101U);
    };
    const pixman_color_t color{wide(16), wide(8), wide(0), wide(24)};
    return Image(pixman_image_create_solid_fill(&color));
}

// Null, meaning no mask, at full alpha. Otherwise only the alpha of the black mask counts.
Image fade(double alpha) {
    return alpha >= 1 ? nullptr : solidImage(Color{0, 0, 0, alpha}.toPixel());
}

// `t` holds a, b, c, d, tx, ty by columns, while pixman wants rows.
pixman_transform_t transformOf(const Sampling& sampling) {
    const std::array<std::int32_t, 6>& t = sampling.transform;
    return {{{t[0], t[2], t[4]}, {t[1], t[3], t[5]}, {0, 0, pixman_fixed_1}}};
}

} // namespace

std::optional<Sampling> samplingOf(const Matrix& matrix) {
    // Counting from a point near the picture keeps the numbers small and the same for every area.
    const PixelRect near = Rect{matrix.tx, matrix.ty, 1, 1}.outerPixels();
    // Inverted because pixman asks where in the source each target pixel comes from. With tx at
    // 100.25, `near.x` is 100 and only 0.25 stays in the matrix.
    const std::optional<Matrix> back = (Matrix::translation(-near.x, -near.y) * matrix).inverse();
    if (!back) {
        return std::nullopt;
    }
    Sampling sampling{.nearX = near.x, .nearY = near.y};
    const Matrix& m = *back;
    std::size_t index = 0;
    for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
        // 16.16 ends just below 32768. The negated test refuses NaN too.
        if (!(std::abs(value) < kFixedPointLimit)) {
            return std::nullopt;
        }
        sampling.transform[index++] = pixman_double_to_fixed(value);
    }
    return sampling;
}

Canvas::Canvas(Raster& raster, int left, int top) : raster_(raster), left_(left), top_(top) {}

void Canvas::fill(const PixelRect& area, const Color& color) {
    pixman_image_composite32(PIXMAN_OP_OVER, solidImage(color.toPixel()).get(), nullptr,
                             imageOver(raster_).get(), 0, 0, 0, 0, area.x - left_, area.y - top_,
                             area.width, area.height);
}

void Canvas::blend(const PixelRect& area, const Raster& source, int x, int y, double alpha) {
    // With the source at x 10, `left_` 4 and `area.x` 12, column 2 is read and column 8 written.
    pixman_image_composite32(PIXMAN_OP_OVER, imageOver(source).get(), fade(alpha).get(),
                             imageOver(raster_).get(), area.x - x, area.y - y, 0, 0, area.x - left_,
                             area.y - top_, area.width, area.height);
}

void Canvas::copy(const PixelRect& area, const Raster& source, int x, int y) {
    for (int row = area.y; row < area.bottom(); ++row) {
        std::copy_n(source.row(row - y) + (area.x - x), area.width,
                    raster_.row(row - top_) + (area.x - left_));
    }
}

void Canvas::blend(const PixelRect& area, const Raster& source, const Matrix& matrix,
                   double alpha) {
    const std::optional<Sampling> sampling = samplingOf(matrix);
    if (!sampling) {
        return;
    }
    const pixman_transform_t transform = transformOf(*sampling);
    const Image image = imageOver(source);
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // The transform counts from `near`, so the source position must do so as well.
    pixman_image_composite32(PIXMAN_OP_OVER, image.get(), fade(alpha).get(),
                             imageOver(raster_).get(), area.x - sampling->nearX,
                             area.y - sampling->nearY, 0, 0, area.x - left_, area.y - top_,
                             area.width, area.height);
}

void applyTint(Raster& raster, const Color& tint) {
    const Image factors = solidImage(Color{tint.red, tint.green, tint.blue}.toPixel());
    // Makes each channel of the factors scale its own channel; otherwise only their alpha would
    // count. That alpha is 1, which leaves the raster's alpha as it was.
    pixman_image_set_component_alpha(factors.get(), 1);
    const Image image = imageOver(raster);
    pixman_image_composite32(PIXMAN_OP_SRC, image.get(), factors.get(), image.get(), 0, 0, 0, 0, 0,
                             0, raster.width(), raster.height());
}

void applyMask(Raster& raster, const Raster& mask) {
    // IN_REVERSE multiplies the target by the source's alpha, so the mask goes in as the source
    // and its colours don't matter.
    pixman_image_composite32(PIXMAN_OP_IN_REVERSE, imageOver(mask).get(), nullptr,
                             imageOver(raster).get(), 0, 0, 0, 0, 0, 0, raster.width(),
                             raster.height());
}

} // namespace pawkeep
