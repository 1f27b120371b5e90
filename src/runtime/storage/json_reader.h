#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace pawkeep {

/// The deepest nesting of arrays and objects that the game reads. What it writes itself nests a
/// few levels at most, and a value nested far deeper would take the stack with it when it is
/// copied or written back.
inline constexpr int kDeepestJson = 64;

/// The value that the text holds. Nothing when it is no JSON, or nests deeper than kDeepestJson.
/// Every JSON that the game reads, from its files or from outside, comes through here.
std::optional<nlohmann::json> readJson(std::string_view text);

} // namespace pawkeep
