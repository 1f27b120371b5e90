#include "runtime/render/raster_cache.h"

#include "runtime/callback.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace pawkeep {
namespace {

/// Beyond this many sheets under way, more wait for a later frame.
constexpr std::size_t kMostLater = 8;

bool finished(const std::future<RasterCache::Made>& job) {
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

RasterCache::~RasterCache() {
    for (auto& [key, job] : later_) {
        job.wait();
    }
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
    const std::vector<RasterJob> jobs = std::exchange(pending_, {});
    runRasterJobs(jobs);
    for (const RasterJob& job : jobs) {
        bytes_ += job.sheet->pixels.bytes();
    }
}

bool RasterCache::orderLater(std::uint64_t key, const RasterOrder& order) {
    if (entries_.contains(key) || later_.contains(key)) {
        return true;
    }
    if (later_.size() >= kMostLater) {
        return false;
    }
    later_.emplace(key, std::async(std::launch::async, [order] {
                       Made made{{order, std::make_shared<Sheet>(
                                             Sheet{.left = order.area.x, .top = order.area.y})}};
                       made.faults = fillSheets({made.job});
                       return made;
                   }));
    return true;
}

void RasterCache::collectFinished() {
    for (auto job = later_.begin(); job != later_.end();) {
        if (!finished(job->second)) {
            ++job;
            continue;
        }
        const Made made = job->second.get();
        for (const std::runtime_error& fault : made.faults) {
            reportUncaught(fault);
        }
        bytes_ += made.job.sheet->pixels.bytes();
        entries_[job->first] = {made.job.sheet, ++uses_};
        job = later_.erase(job);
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
