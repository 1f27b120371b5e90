#pragma once

#include "graphics/drawable.h"

#include <vector>

namespace pawkeep {

/// Where a drawable is drawn, one bit a cell, for shape tests.
class ShapeMask {
public:
    explicit ShapeMask(const Drawable& drawable);

    bool covers(Point point) const;

private:
    double scale_ = 1;
    PixelRect area_;
    std::vector<bool> drawn_;
};

} // namespace pawkeep
