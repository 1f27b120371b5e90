/*
 * Converts between UTF-8 and single code points with GLib, mending the input before it is stepped
 * through, because GLib's stepping macros need valid text.
 */
#include "graphics/unicode.h"

#include <glib.h>

#include <algorithm>
#include <array>

namespace pawkeep {

std::string validUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which GLib does not accept.
    if (text.empty()) {
        return {};
    }
    gchar* mended = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result = mended;
    g_free(mended);
    return result;
}

std::u32string toCharacters(std::string_view utf8) {
    const std::string valid = validUtf8(utf8);
    std::u32string characters;
    for (const char* at = valid.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        characters.push_back(g_utf8_get_char(at));
    }
    return characters;
}

int characterCount(std::string_view utf8) {
    // A continuation byte has 10 as its top two bits, so é, the bytes C3 A9, counts once.
    constexpr unsigned kContinuationMask = 0xC0U;
    constexpr unsigned kContinuation = 0x80U;
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) {
        return (static_cast<unsigned char>(byte) & kContinuationMask) != kContinuation;
    }));
}

std::string toUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<char, 6> bytes{};
        // GLib returns the number of bytes written and adds no terminator, so exactly that many
        // are appended.
        text.append(bytes.data(), g_unichar_to_utf8(character, bytes.data()));
    }
    return text;
}

char32_t upperCase(char32_t character) {
    return g_unichar_toupper(character);
}

char32_t lowerCase(char32_t character) {
    return g_unichar_tolower(character);
}

} // namespace pawkeep
