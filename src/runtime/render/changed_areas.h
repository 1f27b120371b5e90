#pragma once

#include "runtime/render/draw_item.h"

namespace pawkeep {

/// A few rectangles that cover every pixel in which the two frames can differ, most of them once.
std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& now);

} // namespace pawkeep
