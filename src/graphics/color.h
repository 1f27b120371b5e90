#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pawkeep {

/// Each part runs from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// From 0xRRGGBB.
    static Color rgb(std::uint32_t value, double alpha = 1);
    /// From "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);
    static Color white() { return {1, 1, 1, 1}; }

    /// As 0xRRGGBB.
    std::uint32_t toRgb() const;
    /// As a raster's pixel.
    std::uint32_t toPixel() const;

    Color operator*(const Color& other) const {
        return {red * other.red, green * other.green, blue * other.blue, alpha * other.alpha};
    }
    bool operator==(const Color&) const = default;
};

} // namespace pawkeep
