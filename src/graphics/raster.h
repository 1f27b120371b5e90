#pragma once

#include "graphics/pixel_rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pawkeep {

/// A block of pixels, row after row without padding. Each is 0xAARRGGBB with premultiplied alpha.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height, std::uint32_t fill = 0)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    std::size_t bytes() const { return pixels_.size() * sizeof(std::uint32_t); }

    std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }

    /// Whether no pixel lets anything show through.
    bool opaque() const;
    /// The longest run of whole rows in which no pixel lets anything show through: a picture of
    /// the ground, hills at its top, hides what lies under it below them.
    PixelRect opaqueRows() const;

    bool operator==(const Raster&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace pawkeep
