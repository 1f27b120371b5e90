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

std::size_t bytesFor(const RasterOrder& order) {
    return static_cast<std::size_t>(order.area.width) * order.area.height * sizeof(std::uint32_t);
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
    // Room is made first: a new screen's sheets would otherwise come on top of a full cache.
    std::size_t incoming = 0;
    for (const RasterJob& job : jobs) {
        incoming += bytesFor(job.order);
    }
    makeRoom(incoming);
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
    laterBytes_ += bytesFor(order);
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
        laterBytes_ -= bytesFor(made.job.order);
        Entry& entry = entries_[job->first];
        // The same sheet may have been wanted at once in the meantime.
        if (entry.sheet) {
            bytes_ -= entry.sheet->pixels.bytes();
        }
        bytes_ += made.job.sheet->pixels.bytes();
        entry = {made.job.sheet, ++uses_};
        job = later_.erase(job);
    }
}

void RasterCache::trim() {
    makeRoom(0);
}

void RasterCache::makeRoom(std::size_t incoming) {
    const auto over = [&] { return bytes_ + laterBytes_ + incoming > byteLimit_; };
    if (!over()) {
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
    for (auto oldest = byAge.begin(); oldest != byAge.end() && over(); ++oldest) {
        bytes_ -= entries_.extract(oldest->second).mapped().sheet->pixels.bytes();
    }
}

} // namespace pawkeep
