#pragma once

#include <string_view>
#include <vector>

namespace pawkeep {

/// The characters of a UTF-8 text, as views into it.
inline std::vector<std::string_view> charactersOf(std::string_view text) {
    const auto continues = [](char byte) { return (static_cast<unsigned>(byte) & 0xC0U) == 0x80U; };
    std::vector<std::string_view> characters;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        for (++end; end < text.size() && continues(text[end]);)
            ++end;
        characters.push_back(text.substr(start, end - start));
    }
    return characters;
}

} // namespace pawkeep
