#pragma once

#include "runtime/render/draw_item.h"
#include "runtime/render/work_crew.h"

namespace pawkeep {

/// Draws those parts of the picture, cut into bands of rows that the crew shares out. Each pixel
/// comes out as `drawItems` would draw it.
/// Whether `drawInBands` draws those parts on the calling thread alone.
bool drawnAlone(const std::vector<PixelRect>& parts);

void drawInBands(const DrawList& items, Raster& picture, const std::vector<PixelRect>& parts,
                 std::optional<Color> ground, WorkCrew& crew);

} // namespace pawkeep
