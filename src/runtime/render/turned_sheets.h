#pragma once

#include "runtime/render/draw_item.h"

#include <unordered_map>

namespace pawkeep {

/// Keeps turned pictures as they were laid on the screen, so that a motion that comes round (a
/// nodding head, a wagging tail) is blended as it stands each time it comes back, in place of
/// being resampled at an angle, which costs several times as much a pixel. A pose is kept once it
/// has been seen twice, so that what never comes back costs nothing but a lookup.
class TurnedSheets {
public:
    /// Poses are kept up to that many bytes.
    explicit TurnedSheets(std::size_t byteLimit) : byteLimit_(byteLimit) {}

    /// Lays each turned item of the list as the kept pose, where there is one: it draws the same
    /// pixels. New poses are kept only `whileAlone`, in a frame drawn on one thread: in one that
    /// the crew shares, making them would hold up the others.
    void lay(DrawList& items, bool whileAlone);
    /// Lets go of the poses that no list has used since the last call.
    void forgetUnused();

    std::size_t bytes() const { return bytes_; }

private:
    struct Pose {
        std::shared_ptr<const Sheet> sheet;
        /// What it was resampled from: a new sheet at the same address is another picture.
        std::weak_ptr<const Sheet> source;
        /// Where it lies from the sampling's near pixel.
        PixelRect box;
        std::uint64_t lastUse = 0;
    };

    void forgetUsedBefore(std::uint64_t round);
    std::shared_ptr<const Sheet> poseFor(const DrawItem& item, int nearX, int nearY,
                                         std::uint64_t key, bool mayMake);

    std::size_t byteLimit_;
    std::size_t bytes_ = 0;
    std::uint64_t round_ = 0;
    std::uint64_t forgetFrom_ = 0;
    std::unordered_map<std::uint64_t, Pose> poses_;
    /// Poses seen once, by the round they were last seen in.
    std::unordered_map<std::uint64_t, std::uint64_t> seen_;
};

} // namespace pawkeep
