/*
 * Hands out sheets by key at once and fills them later, in step with the frames. An order adds an
 * empty sheet to a queue, or a packed one to a second queue, and the next fill works both off,
 * making room before it draws. Sheets made in the background stay apart from the entries until
 * they are collected, so the entries are not touched by another thread. One counter of uses serves
 * as the clock: dropping takes the lowest values first, and packing compares them with earlier
 * marks.
 */
#include "runtime/render/raster_cache.h"

#include "graphics/all_cores.h"
#include "runtime/callback.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace pawkeep {
namespace {

/// Beyond this many sheets under way, more wait for a later frame.
constexpr std::size_t kMostLater = 8;
/// Marks between the long marks.
constexpr std::size_t kMarksInALongOne = 10;

bool finished(const std::future<RasterCache::Made>& job) {
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The cast comes first so that the product is worked out in std::size_t and not in int. An area of
// 1000 by 500 gives 2,000,000 bytes.
std::size_t bytesFor(const RasterOrder& order) {
    return static_cast<std::size_t>(order.area.width) * order.area.height * sizeof(std::uint32_t);
}

} // namespace

RasterCache::~RasterCache() {
    for (auto& [key, job] : later_) {
        job.wait();
    }
}

// A packed entry counts at its full raster size, so packing and unpacking leave `bytes_` as it is.
// A sheet still waiting for its pixels counts as nothing.
std::size_t RasterCache::bytesOf(const Entry& entry) {
    return entry.packed ? entry.packed->rasterBytes() : entry.sheet->pixels.bytes();
}

// The same key ordered twice before a fill queues one job, since the second call finds the sheet.
// Each call also renews the last use.
std::shared_ptr<const Sheet> RasterCache::order(std::uint64_t key, const RasterOrder& order) {
    Entry& entry = entries_[key];
    if (!entry.sheet) {
        entry.sheet = std::make_shared<Sheet>(Sheet{.left = order.area.x, .top = order.area.y});
        pending_.push_back({order, entry.sheet});
    } else if (entry.packed && entry.sheet->pixels.empty()) {
        unpacking_.push_back(&entry);
    }
    entry.lastUse = ++uses_;
    return entry.sheet;
}

void RasterCache::fillOrders() {
    std::vector<Entry*> unpacking = std::exchange(unpacking_, {});
    // The plain algorithms: clang's reading of the ranges ones fails on this library.
    std::sort(unpacking.begin(), unpacking.end());
    // A sheet ordered several times since the last fill stands here as often. Each may stay once,
    // or two threads would write the same raster.
    unpacking.erase(std::unique(unpacking.begin(), unpacking.end()), unpacking.end());
    onAllCores(unpacking.size(), [&](std::size_t index) {
        Entry& entry = *unpacking[index];
        entry.sheet->pixels = entry.packed->unpacked();
    });
    for (Entry* entry : unpacking) {
        entry->packed.reset();
        entry->cameBack = true;
    }
    const std::vector<RasterJob> jobs = std::exchange(pending_, {});
    // Room is made first: a new screen's sheets would otherwise come on top of a full cache.
    std::size_t incoming = 0;
    // The new sheets join `bytes_` after they are drawn, so until then their size has to be passed
    // on separately.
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
    // Reserved now and given back in `collectFinished` by the same formula, so that trimming
    // already leaves room for the sheet.
    laterBytes_ += bytesFor(order);
    // The order is copied into the job, and the job touches no member of the cache. Its result and
    // its faults come back through the future.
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
            bytes_ -= bytesOf(entry);
        }
        bytes_ += made.job.sheet->pixels.bytes();
        // Replacing the whole entry also clears its packed pixels and `cameBack`.
        entry = {made.job.sheet, ++uses_, std::nullopt};
        job = later_.erase(job);
    }
}

void RasterCache::trim() {
    makeRoom(0);
}

// With a limit of 100, 80 kept, 10 under way and 20 incoming, the total is 110, so the oldest go
// until at least 10 are freed. If too few sheets are free to drop, the total stays above the
// limit.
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
        bytes_ -= bytesOf(entries_.extract(oldest->second).mapped());
    }
}

std::optional<std::size_t> RasterCache::packUnused(std::chrono::steady_clock::time_point deadline) {
    for (auto& [key, entry] : entries_) {
        // Only the cache holds it, so no frame is drawing from it.
        const std::uint64_t mark = entry.cameBack ? longUnusedFrom_ : unusedFrom_;
        if (entry.packed || entry.lastUse > mark || entry.sheet.use_count() != 1 ||
            entry.sheet->pixels.empty()) {
            continue;
        }
        // Asked just before a sheet is packed, so the last one begun may run past the deadline.
        // Sheets packed earlier are skipped when the next call starts over.
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        entry.packed.emplace(entry.sheet->pixels);
        entry.sheet->pixels = Raster();
        ++packedSinceMark_;
    }
    return packedSinceMark_;
}

void RasterCache::markUnused() {
    unusedFrom_ = uses_;
    packedSinceMark_ = 0;
    if (++marks_ % kMarksInALongOne == 0) {
        // The long mark moves one step behind. The tenth mark stores its count as the next one,
        // and the twentieth puts it into force, by then ten marks old. It stays until the
        // thirtieth.
        longUnusedFrom_ = std::exchange(nextLongUnusedFrom_, uses_);
    }
}

std::size_t RasterCache::heldBytes() const {
    std::size_t held = 0;
    for (const auto& [key, entry] : entries_) {
        held += entry.packed ? entry.packed->packedBytes() : entry.sheet->pixels.bytes();
    }
    return held;
}

} // namespace pawkeep
