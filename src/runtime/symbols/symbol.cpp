/*
 * Answers what a placement or a timeline does on a given frame: whether it shows, its pose, its
 * label and the frame that follows. Frames count from 1. The keys of a placement must already be
 * sorted by frame, since poseOn finds its place among them by binary search.
 */
#include "runtime/symbols/symbol.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pawkeep {

bool Placement::shownOn(int frame) const {
    return frames.empty() || std::ranges::any_of(frames, [&](FrameRange range) {
               return frame >= range.first && frame <= range.last;
           });
}

Pose Placement::poseOn(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    if (next == keys.begin()) {
        // Before the first key the placement already holds that key's pose; its own pose counts
        // only when it has no keys.
        return keys.empty() ? pose : next->pose;
    }
    const Keyframe& from = *(next - 1);
    if (next == keys.end()) {
        return from.pose;
    }
    // With keys on 1 and 11, frame 6 eases 5/10. The next key lies strictly after the frame, so
    // the divisor is above 0.
    const double share =
        from.ease(static_cast<double>(frame - from.frame) / (next->frame - from.frame));
    Pose between;
    for (const Pose::Property property : kPoseProperties) {
        between.*property = std::lerp(from.pose.*property, next->pose.*property, share);
    }
    return between;
}

int Symbol::frameAfter(int frame) const {
    const auto jump = jumps.find(frame);
    // Without a jump, frame 3 of 10 leads to 4, and frame 10 back to 1.
    return jump != jumps.end() ? jump->second : frame % frames + 1;
}

std::string Symbol::labelAt(int frame) const {
    std::string nearest;
    int nearestFrame = 0;
    for (const auto& [label, labelled] : labels) {
        // The map runs by name, not by frame, so each label is looked at; of two on one frame, the
        // first by name wins.
        if (labelled <= frame && labelled > nearestFrame) {
            nearest = label;
            nearestFrame = labelled;
        }
    }
    return nearest;
}

std::optional<int> Symbol::frameNamed(const std::string& numberOrLabel) const {
    if (const auto label = labels.find(numberOrLabel); label != labels.end()) {
        return label->second;
    }
    int frame = 0;
    const char* end = numberOrLabel.data() + numberOrLabel.size();
    // An empty text also ends where it starts, so it passes with 0 and is clamped to the first
    // frame.
    const bool isNumber = std::from_chars(numberOrLabel.data(), end, frame).ptr == end;
    return isNumber ? std::optional(std::clamp(frame, 1, frames)) : std::nullopt;
}

} // namespace pawkeep
