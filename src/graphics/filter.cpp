/*
 * Makes glows and shadows from a raster's alpha. `blurredCover` shifts and blurs the alpha, `halo`
 * colours the outcome through a table, and `applyFilter` joins the glow with the object. The blur
 * sizes and offset are taken as pixels here, and `quality` as a small count, which is what
 * `Filter::scaled` delivers.
 */
#include "graphics/filter.h"

#include "graphics/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pawkeep {
namespace {

constexpr double kWidestBlur = 128;
constexpr double kFarthestOffset = 256;
constexpr double kMostStrength = 255;
constexpr int kMostPasses = 3;

// NaN fails the comparison and becomes `low`, where std::clamp would pass it on.
double within(double value, double low, double high) {
    return value >= low ? std::min(value, high) : low;
}

/// Blurs each row with a box and writes it as a column, so that two calls blur both ways.
std::vector<int> blurAndTurn(const std::vector<int>& cover, int width, int height, int radius) {
    std::vector<int> turned(cover.size());
    for (int y = 0; y < height; ++y) {
        const int* row = cover.data() + static_cast<std::size_t>(y) * width;
        // Beyond either end the edge pixel is repeated.
        const auto at = [&](int x) { return row[std::clamp(x, 0, width - 1)]; };
        int sum = 0;
        for (int x = -radius; x <= radius; ++x) {
            sum += at(x);
        }
        for (int x = 0; x < width; ++x) {
            turned[static_cast<std::size_t>(x) * height + y] = sum / (2 * radius + 1);
            // Slides the window by one pixel, so the cost per pixel doesn't grow with the radius.
            // Radius 1 turns 0 0 255 0 0 into 0 85 85 85 0.
            sum += at(x + radius + 1) - at(x - radius);
        }
    }
    return turned;
}

std::vector<int> blurredCover(const Raster& raster, const Filter& filter) {
    const int width = raster.width();
    const int height = raster.height();
    const auto shiftX = static_cast<int>(std::lround(filter.offset.x));
    const auto shiftY = static_cast<int>(std::lround(filter.offset.y));
    std::vector<int> cover(static_cast<std::size_t>(width) * height);
    // Visits just the pixels whose shifted source exists: with a shift of 3 and a width of 10, x
    // runs from 3 to 9 and reads 0 to 6. The others stay 0.
    for (int y = std::max(shiftY, 0); y < std::min(height + shiftY, height); ++y) {
        for (int x = std::max(shiftX, 0); x < std::min(width + shiftX, width); ++x) {
            cover[static_cast<std::size_t>(y) * width + x] =
                static_cast<int>(raster.pixel(x - shiftX, y - shiftY) >> 24U);
        }
    }
    for (int pass = 0; pass < filter.quality; ++pass) {
        // A blur of 6 gives radius 3, so a box of 7 pixels.
        cover = blurAndTurn(cover, width, height, static_cast<int>(filter.blurX / 2));
        // NOLINTNEXTLINE(readability-suspicious-call-argument): it lies on its side now
        cover = blurAndTurn(cover, height, width, static_cast<int>(filter.blurY / 2));
    }
    return cover;
}

Raster halo(const Raster& raster, const Filter& filter) {
    std::array<std::uint32_t, 256> pixelFor{};
    for (std::size_t cover = 0; cover < pixelFor.size(); ++cover) {
        // An inner glow is strongest where the object isn't. For an outer one at strength 2, a
        // cover of 64 gives about half alpha, and 128 or more the full colour.
        const double share = static_cast<double>(filter.inner ? 255 - cover : cover) / 255;
        pixelFor[cover] =
            (filter.color * Color{1, 1, 1, std::min(share * filter.strength, 1.0)}).toPixel();
    }
    Raster result(raster.width(), raster.height());
    std::ranges::transform(blurredCover(raster, filter), result.row(0),
                           [&](int cover) { return pixelFor[cover]; });
    return result;
}

Raster inverted(Raster raster) {
    std::uint32_t* const first = raster.row(0);
    // Turns an alpha of 200 into 55. The colours flip as well, but `applyMask` ignores them.
    std::transform(first, raster.row(raster.height()), first,
                   [](std::uint32_t pixel) { return ~pixel; });
    return raster;
}

} // namespace

Filter Filter::scaled(double scaleX, double scaleY) const {
    Filter result = *this;
    result.blurX = within(blurX * scaleX, 0, kWidestBlur);
    result.blurY = within(blurY * scaleY, 0, kWidestBlur);
    result.strength = within(strength, 0, kMostStrength);
    result.quality = std::clamp(quality, 1, kMostPasses);
    result.offset = {within(offset.x * scaleX, -kFarthestOffset, kFarthestOffset),
                     within(offset.y * scaleY, -kFarthestOffset, kFarthestOffset)};
    return result;
}

int Filter::reach() const {
    const double shift = std::max(std::abs(offset.x), std::abs(offset.y));
    // Each pass spreads by half the blur: blur 6, two passes and an offset of 4 give 11. The extra
    // pixel makes up for the fractions cut off.
    return static_cast<int>(std::max(blurX, blurY) / 2 * quality + shift) + 1;
}

void applyFilter(Raster& raster, const Filter& filter) {
    const PixelRect whole{0, 0, raster.width(), raster.height()};
    // Has to be taken first, while the raster still holds the bare object.
    Raster glow = halo(raster, filter);
    if (filter.inner) {
        applyMask(glow, raster);
    } else if (filter.knockout) {
        applyMask(glow, inverted(raster));
    } else {
        Canvas(glow).blend(whole, raster, 0, 0, 1);
    }
    // Only a plain inner glow is laid over the object; in the other cases `glow` already holds the
    // final picture.
    if (filter.inner && !filter.knockout) {
        Canvas(raster).blend(whole, glow, 0, 0, 1);
    } else {
        raster = std::move(glow);
    }
}

} // namespace pawkeep
