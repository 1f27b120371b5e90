#pragma once

#include "graphics/raster.h"
#include "runtime/owner.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pawkeep {

/// Calls back with the decoded picture and the bytes it came in, for a cache that keeps them,
/// or with null and the reason: an address that is not http or https is not asked for, and bytes
/// that are no picture count as a failure.
using OnPicture = std::function<void(std::shared_ptr<const Raster> picture,
                                     const std::string& bytes, const std::string& error)>;
void fetchPicture(const Owner* owner, const std::string& url, OnPicture done);

/// Decodes the bytes of a cached picture; null for anything that is not one.
std::shared_ptr<const Raster> decodeCached(const std::optional<std::string>& bytes);

/// A picture with transparency is kept as PNG, so that the frame still lets the creative through.
std::string encodeForCache(const Raster& picture);

} // namespace pawkeep
