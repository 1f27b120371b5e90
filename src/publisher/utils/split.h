#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pawkeep {

/// The parts between the separators, empty ones included: "a,,b" gives "a", "" and "b".
inline std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

} // namespace pawkeep
