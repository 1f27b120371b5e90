#include "graphics/packed_raster.h"

#include <zlib.h>

#include <stdexcept>

namespace pawkeep {
namespace {

/// The fastest level: packing is done in idle time, and unpacking speed is the same at any level.
constexpr int kLevel = Z_BEST_SPEED;

} // namespace

PackedRaster::PackedRaster(const Raster& raster)
    : width_(raster.width()), height_(raster.height()) {
    uLongf size = compressBound(raster.bytes());
    bytes_.resize(size);
    if (compress2(bytes_.data(), &size, reinterpret_cast<const Bytef*>(raster.row(0)),
                  raster.bytes(), kLevel) != Z_OK) {
        throw std::runtime_error("a raster could not be packed");
    }
    bytes_.resize(size);
    bytes_.shrink_to_fit();
}

Raster PackedRaster::unpacked() const {
    Raster raster(width_, height_);
    uLongf size = raster.bytes();
    if (uncompress(reinterpret_cast<Bytef*>(raster.row(0)), &size, bytes_.data(), bytes_.size()) !=
            Z_OK ||
        size != raster.bytes()) {
        throw std::runtime_error("a packed raster could not be unpacked");
    }
    return raster;
}

} // namespace pawkeep
