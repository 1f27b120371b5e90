#pragma once

#include "graphics/codecs.h"

namespace pawkeep {

class JPGEncoder {
public:
    /// From 1 to 100.
    explicit JPGEncoder(int quality) : quality_(quality) {}

    /// The bytes of a baseline JPEG file.
    std::string encode(const Raster& bitmap) const { return encodeJpeg(bitmap, quality_); }

private:
    int quality_;
};

} // namespace pawkeep
