#include "runtime/render/raster_cache.h"

#include "runtime/callback.h"

#include <algorithm>
#include <utility>

namespace pawkeep {

std::uint64_t RasterOrder::key() const {
    return Fingerprint()
        .add(drawable->id(), tint.red, tint.green, tint.blue)
        .add(matrix)
        .add(area)
        .value();
}

std::shared_ptr<const Sheet> RasterCache::order(std::uint64_t key, const RasterOrder& order) {
    Entry& entry = entries_[key];
    if (!entry.sheet) {
        entry.sheet = std::make_shared<Sheet>(Sheet{.left = order.area.x, .top = order.area.y});
        pending_.push_back({order, entry.sheet});
    }
    entry.lastUse = ++uses_;
    return entry.sheet;
}

void RasterCache::fillOrders() {
    for (const auto& [order, sheet] : std::exchange(pending_, {})) {
        try {
            sheet->pixels = order.drawable->rasterise(order.matrix, order.area);
        } catch (const std::runtime_error& fault) {
            reportUncaught(fault);
        }
        if (sheet->pixels.empty()) {
            sheet->pixels = Raster(order.area.width, order.area.height);
        }
        if (order.tint != Color::white()) {
            applyTint(sheet->pixels, order.tint);
        }
        sheet->opaque = sheet->pixels.opaque();
        bytes_ += sheet->pixels.bytes();
    }
}

void RasterCache::trim() {
    if (bytes_ <= byteLimit_) {
        return;
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge;
    for (const auto& [key, entry] : entries_) {
        // Dropping a sheet that is on screen would free nothing.
        if (entry.sheet.use_count() == 1) {
            byAge.emplace_back(entry.lastUse, key);
        }
    }
    std::ranges::sort(byAge);
    for (auto oldest = byAge.begin(); oldest != byAge.end() && bytes_ > byteLimit_; ++oldest) {
        bytes_ -= entries_.extract(oldest->second).mapped().sheet->pixels.bytes();
    }
}

} // namespace pawkeep
