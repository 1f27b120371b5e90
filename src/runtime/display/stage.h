#pragma once

#include "runtime/display/sprite.h"

#include <optional>

namespace pawkeep {

/// The outermost container. It is stretched to fill the screen, and takes the pointer wherever
/// nothing else does.
class Stage : public Sprite {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 768;
    static constexpr int kFrameRate = 30;

    Stage();

    /// Moves every playing clip on by one frame, outer ones first.
    void advancePlayheads();
    void dispatchEnterFrame();

    /// Takes everything off without telling it: the application is ending.
    using Sprite::discardChildren;

    void addFrameListener(DisplayObject& object);

private:
    std::vector<Handle<DisplayObject>> frameListeners_;
    /// The clips that moved in the last frame, outer ones first, and the count of moving
    /// changes they were found at.
    std::vector<Handle<MovieClip>> moving_;
    std::optional<std::uint64_t> movingFoundAt_;
};

} // namespace pawkeep
