#pragma once

#include "support/test_game.h"

namespace pawkeep::test {

/// A room, a pet under bubbles, and a sponge that follows the pointer and swings.
class ReferenceScene {
public:
    ReferenceScene(TestGame& game, int bubbles);

    /// Moves the pointer on, as one frame of scrubbing does.
    void scrub();
    MovieClip& clip() const { return clip_; }

private:
    TestGame& game_;
    MovieClip& clip_;
    int strokes_ = 0;
};

} // namespace pawkeep::test
