#pragma once

#include "graphics/pixel_rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pawkeep {

/// A block of pixels, row after row without padding. Each is 0xAARRGGBB with premultiplied alpha.
/// Most own their pixels; one made `over` another's pixels draws straight into them, as the
/// renderer does into the window's own surface. A copy always owns its pixels.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height, std::uint32_t fill = 0)
        : width_(width), height_(height), own_(static_cast<std::size_t>(width) * height, fill),
          pixels_(own_.data()) {}
    /// The pixels stay the owner's, and must outlive the raster and every move of it.
    static Raster over(std::uint32_t* pixels, int width, int height);

    Raster(const Raster& other);
    Raster& operator=(const Raster& other);
    Raster(Raster&& other) noexcept;
    Raster& operator=(Raster&& other) noexcept;
    ~Raster() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return count() == 0; }
    std::size_t bytes() const { return count() * sizeof(std::uint32_t); }
    /// Whether its pixels are another's.
    bool borrowed() const { return pixels_ != nullptr && own_.empty(); }

    std::uint32_t* row(int y) { return pixels_ + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* row(int y) const { return pixels_ + static_cast<std::size_t>(y) * width_; }
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }

    /// Whether no pixel lets anything show through.
    bool opaque() const;
    /// The longest run of whole rows in which no pixel lets anything show through: a picture of
    /// the ground, hills at its top, hides what lies under it below them.
    PixelRect opaqueRows() const;

    bool operator==(const Raster& other) const;

private:
    std::size_t count() const { return static_cast<std::size_t>(width_) * height_; }

    int width_ = 0;
    int height_ = 0;
    /// Empty when the pixels are borrowed.
    std::vector<std::uint32_t> own_;
    std::uint32_t* pixels_ = nullptr;
};

} // namespace pawkeep
