#pragma once

#include "graphics/raster.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pawkeep {

/// The most pixels that a decoded picture may have: a few bytes of file can claim gigabytes.
inline constexpr std::size_t kMaxDecodedPixels = std::size_t{4096} * 4096;

/// The bytes of a PNG file; none for an empty raster.
std::string encodePng(const Raster& raster);

/// The bytes of a baseline JPEG file at a quality from 1 to 100; none for an empty raster.
/// JPEG has no transparency, so the picture is laid on white.
std::string encodeJpeg(const Raster& raster, int quality);

/// Decodes a PNG or a JPEG, told apart by content. Nothing for any other data, and for a picture
/// that is damaged, cut short or larger than kMaxDecodedPixels.
std::optional<Raster> decodePicture(std::string_view bytes);

} // namespace pawkeep
