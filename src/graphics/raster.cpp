/*
 * Copies, moves and compares pixel blocks and finds their opaque parts. `pixels_` points at the
 * pixels whether the raster owns them in `own_` or borrows them, so a copy or move must keep the
 * two in step. The opacity tests read through `pixels_` and need not know which case holds.
 */
#include "graphics/raster.h"

#include <algorithm>
#include <utility>

namespace pawkeep {

namespace {

bool solid(std::uint32_t pixel) {
    return pixel >= 0xFF000000U;
}

} // namespace

Raster Raster::over(std::uint32_t* pixels, int width, int height) {
    Raster raster;
    raster.width_ = width;
    raster.height_ = height;
    raster.pixels_ = pixels;
    return raster;
}

Raster::Raster(const Raster& other)
    : width_(other.width_), height_(other.height_),
      own_(other.pixels_, other.pixels_ + other.count()), pixels_(own_.data()) {}

// Assigning to a borrowed raster turns it into an owner; nothing is written into the pixels it had
// borrowed.
Raster& Raster::operator=(const Raster& other) {
    if (this != &other) {
        *this = Raster(other);
    }
    return *this;
}

// A vector's move keeps its buffer where it was, so an owned raster's pixels stay put too.
Raster::Raster(Raster&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      own_(std::move(other.own_)), pixels_(std::exchange(other.pixels_, nullptr)) {
    other.own_.clear();
}

Raster& Raster::operator=(Raster&& other) noexcept {
    if (this != &other) {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        own_ = std::move(other.own_);
        other.own_.clear();
        pixels_ = std::exchange(other.pixels_, nullptr);
    }
    return *this;
}

// A raster without pixels counts as opaque.
bool Raster::opaque() const {
    return std::all_of(pixels_, pixels_ + count(), solid);
}

PixelRect Raster::opaqueRows() const {
    PixelRect longest{0, 0, width_, 0};
    // Only a strictly longer run replaces the longest, so the topmost of equal runs wins. With
    // rows clear, solid, solid, `runFrom` becomes 1 and the result starts at row 1 with height 2.
    int runFrom = 0;
    for (int y = 0; y < height_; ++y) {
        if (!std::all_of(row(y), row(y) + width_, solid)) {
            runFrom = y + 1;
        } else if (y + 1 - runFrom > longest.height) {
            longest = {0, runFrom, width_, y + 1 - runFrom};
        }
    }
    return longest;
}

bool Raster::operator==(const Raster& other) const {
    return width_ == other.width_ && height_ == other.height_ &&
           std::equal(pixels_, pixels_ + count(), other.pixels_);
}

} // namespace pawkeep
