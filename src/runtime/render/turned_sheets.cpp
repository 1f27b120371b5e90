/*
 * Replaces turned, resampled items with ready-made pictures that need only be placed. `lay` makes
 * a key from the sheet and its sampling, and `poseFor` looks it up: a pose that still fits is
 * handed out, a new key is only noted in `seen_`, and a later meeting may render it. `round_`
 * counts the calls of `lay` and dates each use, by which old poses and notes are dropped.
 */
#include "runtime/render/turned_sheets.h"

#include <cstdint>

namespace pawkeep {
namespace {

/// The margin of a pose beyond the resampled picture's own, which reaches one pixel past its
/// source: whatever rounding puts an item's area a pixel further, the pose still covers it.
constexpr double kPoseMargin = 2;
/// A pose unused for this many lists is let go, and one seen once is forgotten.
constexpr std::uint64_t kForgetAfter = 150;
constexpr std::uint64_t kTidyEvery = 64;

// The near pixel is left out of the key, so a pose is found again after a move by whole pixels.
std::uint64_t keyOf(const DrawItem& item, const Sampling& sampling) {
    Fingerprint key;
    key.add(reinterpret_cast<std::uintptr_t>(item.sheet.get()), item.sheet->pixels.width(),
            item.sheet->pixels.height());
    for (const std::int32_t value : sampling.transform) {
        key.add(value);
    }
    return key.value();
}

PixelRect shifted(const PixelRect& rect, int x, int y) {
    return {rect.x + x, rect.y + y, rect.width, rect.height};
}

} // namespace

void TurnedSheets::lay(DrawList& items, bool whileAlone) {
    // The first tidying comes at round 192, as 64 and 128 are not above 150, and drops what was
    // last used before round 42. The second test also keeps the unsigned subtraction from
    // wrapping.
    if (++round_ % kTidyEvery == 0 && round_ > kForgetAfter) {
        forgetUsedBefore(round_ - kForgetAfter);
    }
    for (DrawItem& item : items) {
        if (!item.resampled || !item.sheet || item.sheet->pixels.empty() || item.matrix.upright()) {
            continue;
        }
        const std::optional<Sampling> sampling = samplingOf(item.matrix);
        if (!sampling) {
            continue;
        }
        const std::uint64_t key = keyOf(item, *sampling);
        if (std::shared_ptr<const Sheet> pose =
                poseFor(item, sampling->nearX, sampling->nearY, key, whileAlone)) {
            const PixelRect box = shifted(poses_.at(key).box, sampling->nearX, sampling->nearY);
            item.sheet = std::move(pose);
            item.matrix = Matrix::translation(box.x, box.y);
            item.resampled = false;
        }
    }
}

std::shared_ptr<const Sheet> TurnedSheets::poseFor(const DrawItem& item, int nearX, int nearY,
                                                   std::uint64_t key, bool mayMake) {
    if (const auto kept = poses_.find(key); kept != poses_.end()) {
        Pose& pose = kept->second;
        // The box must cover the whole area to be drawn. A pose that fails either test is dropped,
        // and its key has to be seen twice again before a new one is made.
        if (pose.source.lock() == item.sheet &&
            shifted(pose.box, nearX, nearY).intersection(item.area) == item.area) {
            pose.lastUse = round_;
            return pose.sheet;
        }
        bytes_ -= pose.sheet->pixels.bytes();
        poses_.erase(kept);
        return nullptr;
    }
    const auto [seen, first] = seen_.try_emplace(key, round_);
    seen->second = round_;
    // Measured from the near pixel, so that the box can be placed anew: one at x -40 lies at 260
    // when the near pixel is at 300, and at 310 when it is at 350.
    const Matrix fromNear = Matrix::translation(-nearX, -nearY) * item.matrix;
    const Rect source{0, 0, static_cast<double>(item.sheet->pixels.width()),
                      static_cast<double>(item.sheet->pixels.height())};
    const PixelRect box = fromNear.apply(source.grown(kPoseMargin)).outerPixels();
    const std::size_t bytes = static_cast<std::size_t>(box.width) * box.height * 4;
    // A refused pose keeps its note with this round's date, so a later frame may still make it.
    // Reaching the byte limit evicts nothing.
    if (first || !mayMake || bytes_ + bytes > byteLimit_ ||
        shifted(box, nearX, nearY).intersection(item.area) != item.area) {
        return nullptr;
    }
    seen_.erase(seen);
    const PixelRect onScreen = shifted(box, nearX, nearY);
    auto sheet = std::make_shared<Sheet>(Sheet{.pixels = Raster(box.width, box.height)});
    Canvas(sheet->pixels, onScreen.x, onScreen.y)
        .blend(onScreen, item.sheet->pixels, item.matrix, 1);
    bytes_ += bytes;
    poses_.emplace(key, Pose{sheet, item.sheet, box, round_});
    return sheet;
}

void TurnedSheets::forgetUnused() {
    // A call at round 10 sets the mark to 11, so the next call drops whatever was last used in
    // round 10 or before.
    forgetUsedBefore(forgetFrom_);
    forgetFrom_ = round_ + 1;
}

void TurnedSheets::forgetUsedBefore(std::uint64_t round) {
    std::erase_if(poses_, [&](const auto& entry) {
        const bool unused = entry.second.lastUse < round;
        bytes_ -= unused ? entry.second.sheet->pixels.bytes() : 0;
        return unused;
    });
    std::erase_if(seen_, [&](const auto& entry) { return entry.second < round; });
}

} // namespace pawkeep
