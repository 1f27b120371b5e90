/*
 * Paints items that lie one over another, the last on top, into one part of a canvas, and uses one
 * test, whether an item covers the part, both to skip what lies beneath and to copy pixels where
 * others are blended.
 */
#include "runtime/render/draw_item.h"

#include <algorithm>

namespace pawkeep {

bool DrawItem::hides(const PixelRect& part) const {
    if (alpha < 1 || area.intersection(part) != part) {
        return false;
    }
    if (!sheet) {
        return color.alpha >= 1;
    }
    if (resampled) {
        return false;
    }
    if (sheet->opaque) {
        return true;
    }
    const PixelRect& rows = sheet->opaqueRows;
    // Resampled items have left by now, so the shift is in whole pixels and the casts lose
    // nothing.
    const PixelRect solid{rows.x + static_cast<int>(matrix.tx),
                          rows.y + static_cast<int>(matrix.ty), rows.width, rows.height};
    return solid.intersection(part) == part;
}

void DrawItem::draw(Canvas& canvas, const PixelRect& part) const {
    const PixelRect shared = area.intersection(part);
    if (shared.empty()) {
        return;
    }
    if (!sheet) {
        canvas.fill(shared, color * Color{1, 1, 1, alpha});
    } else if (resampled) {
        canvas.blend(shared, sheet->pixels, matrix, alpha);
    } else if (hides(shared)) {
        canvas.copy(shared, sheet->pixels, static_cast<int>(matrix.tx),
                    static_cast<int>(matrix.ty));
    } else {
        canvas.blend(shared, sheet->pixels, static_cast<int>(matrix.tx),
                     static_cast<int>(matrix.ty), alpha);
    }
}

void drawItems(const DrawList& items, Canvas& canvas, const PixelRect& part,
               std::optional<Color> ground) {
    const auto cover = std::find_if(items.rbegin(), items.rend(),
                                    [&](const DrawItem& item) { return item.hides(part); });
    if (cover == items.rend() && ground) {
        canvas.fill(part, *ground);
    }
    // base() lies one past the item found, hence the step back: with item 2 of five hiding the
    // part, base() is at 3 and drawing starts at 2.
    for (auto item = cover == items.rend() ? items.begin() : cover.base() - 1; item != items.end();
         ++item) {
        item->draw(canvas, part);
    }
}

} // namespace pawkeep
