#pragma once

#include "graphics/packed_raster.h"
#include "runtime/render/raster_job.h"

#include <chrono>
#include <future>
#include <optional>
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

    /// The sheets made and kept, packed ones at their full size: packing does not change what the
    /// cache keeps.
    std::size_t bytes() const { return bytes_; }

    /// Packs, until the deadline, the sheets that nothing but the cache holds and that have not
    /// been used since the last `markUnused`; they are unpacked when next ordered. The number
    /// packed since the mark once none is left to pack; nothing while some are.
    std::optional<std::size_t> packUnused(std::chrono::steady_clock::time_point deadline);
    /// From here on, a sheet that is not used is one to pack.
    void markUnused();
    /// What the sheets take now, packed ones as packed.
    std::size_t heldBytes() const;

private:
    struct Entry {
        std::shared_ptr<Sheet> sheet;
        std::uint64_t lastUse = 0;
        /// The sheet's pixels while nothing shows it; its own raster is empty then.
        std::optional<PackedRaster> packed;
        /// Unpacked once already: a frame of an animation that comes round every few seconds,
        /// which is packed again only after a long time unused.
        bool cameBack = false;
    };

    static std::size_t bytesOf(const Entry& entry);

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
    /// Packed sheets ordered again, for the next `fillOrders` to unpack.
    std::vector<Entry*> unpacking_;
    std::uint64_t unusedFrom_ = 0;
    std::size_t packedSinceMark_ = 0;
    /// A mark ten to twenty marks old, for the sheets that came back, and the next one.
    std::uint64_t longUnusedFrom_ = 0;
    std::uint64_t nextLongUnusedFrom_ = 0;
    std::size_t marks_ = 0;
};

} // namespace pawkeep
