#pragma once

#include "runtime/render/raster_job.h"

#include <future>
#include <unordered_map>

namespace pawkeep {

/// Keeps the sheets that were used last, up to a number of bytes.
class RasterCache {
public:
    explicit RasterCache(std::size_t byteLimit) : byteLimit_(byteLimit) {}

    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;
    /// Waits for the sheets that are being made in the background.
    ~RasterCache();

    bool has(std::uint64_t key) const { return entries_.contains(key); }
    /// A new sheet has its place at once, and its pixels after the next `fillOrders`.
    std::shared_ptr<const Sheet> order(std::uint64_t key, const RasterOrder& order);
    void fillOrders();

    /// Starts a sheet on another thread, unless it is there or under way, or too many are; it
    /// joins the cache in the first `collectFinished` after it is done. The drawable must not be
    /// bound to its own thread. False when too many are under way, for it to be asked again.
    bool orderLater(std::uint64_t key, const RasterOrder& order);
    void collectFinished();
    /// Whether sheets are being made in the background.
    bool busy() const { return !later_.empty(); }

    /// A sheet made in the background, and what went wrong in the making.
    struct Made {
        RasterJob job;
        std::vector<std::runtime_error> faults;
    };
    /// Drops the sheets that were used longest ago, down to the limit. Sheets under way count.
    void trim();

    /// The sheets made and kept.
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::shared_ptr<Sheet> sheet;
        std::uint64_t lastUse = 0;
    };

    /// Drops the sheets used longest ago that nothing holds, until `incoming` more bytes fit.
    void makeRoom(std::size_t incoming);

    std::size_t byteLimit_;
    std::size_t bytes_ = 0;
    /// What the sheets under way will take.
    std::size_t laterBytes_ = 0;
    std::uint64_t uses_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<RasterJob> pending_;
    std::unordered_map<std::uint64_t, std::future<Made>> later_;
};

} // namespace pawkeep
