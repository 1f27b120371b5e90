#pragma once

#include "graphics/raster.h"

#include <cstddef>
#include <vector>

namespace pawkeep {

/// A raster squeezed for keeping while nothing shows it: drawn art is mostly flat colour and
/// clear margins, which pack to a small part of their size.
class PackedRaster {
public:
    explicit PackedRaster(const Raster& raster);

    Raster unpacked() const;

    /// The bytes of the raster it stands for.
    std::size_t rasterBytes() const {
        return static_cast<std::size_t>(width_) * height_ * sizeof(std::uint32_t);
    }
    std::size_t packedBytes() const { return bytes_.size(); }

private:
    int width_;
    int height_;
    std::vector<unsigned char> bytes_;
};

} // namespace pawkeep
