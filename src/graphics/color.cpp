/*
 * Converts colours between fractions from 0 to 1, hex text and packed 8-bit channels.
 */
#include "graphics/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pawkeep {
namespace {

double part(std::uint32_t value, unsigned shift) {
    return ((value >> shift) & 0xFFU) / 255.0;
}

// NaN and negative shares fail the comparison and give 0; a share of 0.5 gives 128.
std::uint32_t byte(double share) {
    return share > 0 ? static_cast<std::uint32_t>(std::lround(std::min(share, 1.0) * 255)) : 0;
}

} // namespace

Color Color::rgb(std::uint32_t value, double alpha) {
    return {part(value, 16), part(value, 8), part(value, 0), alpha};
}

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that isn't a hex digit. More than eight digits pass
    // here, but the length check below refuses them.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    switch (text.size()) {
    case 3:
        // A digit stands for its double: 8 / 15 equals 0x88 / 255.
        return Color{(value >> 8U) / 15.0, ((value >> 4U) & 0xFU) / 15.0, (value & 0xFU) / 15.0};
    case 6:
        return rgb(value);
    case 8:
        return rgb(value >> 8U, part(value, 0));
    default:
        return std::nullopt;
    }
}

std::uint32_t Color::toRgb() const {
    return byte(red) << 16U | byte(green) << 8U | byte(blue);
}

// Premultiplied: pure red at alpha 0.5 becomes 0x80800000.
std::uint32_t Color::toPixel() const {
    const double cover = std::clamp(alpha, 0.0, 1.0);
    return byte(cover) << 24U | Color{red * cover, green * cover, blue * cover}.toRgb();
}

} // namespace pawkeep
