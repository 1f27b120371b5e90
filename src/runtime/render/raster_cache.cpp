#include "runtime/render/raster_cache.h"

#include <algorithm>
#include <utility>

namespace pawkeep {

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
    const std::vector<RasterJob> jobs = std::exchange(pending_, {});
    runRasterJobs(jobs);
    for (const RasterJob& job : jobs) {
        bytes_ += job.sheet->pixels.bytes();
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
