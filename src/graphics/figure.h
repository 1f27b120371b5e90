/*
 * Describes a shape as plain values, from which `drawableOf` makes a drawable.
 */
#pragma once

#include "graphics/drawable.h"

namespace pawkeep {

/// A plain rectangle or ellipse.
struct Figure {
    enum class Kind { rectangle, ellipse };

    Kind kind = Kind::rectangle;
    Rect box;
    std::optional<Color> fill;
    // Runs along the box's edge, half of it outside.
    std::optional<Color> stroke;
    double lineWidth = 1;
    double cornerRadius = 0;
};

DrawablePtr drawableOf(const Figure& figure);

} // namespace pawkeep
