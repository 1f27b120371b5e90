#pragma once

#include "runtime/render/draw_item.h"
#include "runtime/render/work_crew.h"

namespace pawkeep {

/// Whether a frame that changes so few pixels is better drawn on one thread while the screen waits
/// for the child: waking the crew and sharing the picture's cache lines with it cost more of the
/// machine than they save of the frame.
bool worthDrawingAlone(const std::vector<PixelRect>& parts);

/// Draws those parts of the picture, cut into bands of rows that the crew shares out, or on this
/// thread `alone`. Each pixel comes out as `drawItems` would draw it.
void drawInBands(const DrawList& items, Raster& picture, const std::vector<PixelRect>& parts,
                 std::optional<Color> ground, WorkCrew& crew, bool alone = false);

} // namespace pawkeep
