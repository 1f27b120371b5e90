#pragma once

#include <algorithm>

namespace pawkeep {

// What `Rect` and `PixelRect` compute alike: any box with `x`, `y`, `width`, `height`, `right()`,
// `bottom()` and `empty()`.

/// The part that both cover, or an empty box.
template <class Box>
Box overlapOf(const Box& one, const Box& other) {
    const auto left = std::max(one.x, other.x);
    const auto top = std::max(one.y, other.y);
    const Box shared{left, top, std::min(one.right(), other.right()) - left,
                     std::min(one.bottom(), other.bottom()) - top};
    return shared.empty() ? Box{} : shared;
}

/// The smallest box that holds both. An empty box adds nothing.
template <class Box>
Box coverOf(const Box& one, const Box& other) {
    if (one.empty() || other.empty()) {
        return one.empty() ? other : one;
    }
    const auto left = std::min(one.x, other.x);
    const auto top = std::min(one.y, other.y);
    return {left, top, std::max(one.right(), other.right()) - left,
            std::max(one.bottom(), other.bottom()) - top};
}

} // namespace pawkeep
