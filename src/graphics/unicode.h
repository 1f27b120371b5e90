#pragma once

#include <string>
#include <string_view>

namespace pawkeep {

/// The text with every byte that is not UTF-8 replaced by U+FFFD.
std::string validUtf8(std::string_view text);

std::u32string toCharacters(std::string_view utf8);
/// The characters in a UTF-8 text: every byte that does not continue a character counts.
int characterCount(std::string_view utf8);
std::string toUtf8(std::u32string_view characters);

/// One character for one, so a text keeps its length.
char32_t upperCase(char32_t character);
char32_t lowerCase(char32_t character);

} // namespace pawkeep
