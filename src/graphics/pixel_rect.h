/*
 * Holds a box of whole pixels whose right and bottom edges are exclusive: x 2 with width 3 spans
 * pixels 2 to 4, and right() is 5.
 */
#pragma once

namespace pawkeep {

/// A block of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    PixelRect intersection(const PixelRect& other) const;
    PixelRect united(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

} // namespace pawkeep
