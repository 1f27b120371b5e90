#pragma once

#include "support/test_game.h"
#include "webgame/game_step.h"

namespace pawkeep::test {

/// The first salon's sponge screen with its step playing, the pointer held over the pet, and
/// bubbles already on it.
class SpongeScreen {
public:
    SpongeScreen(TestGame& game, int bubbles);
    ~SpongeScreen();

    /// Moves the held pointer on, as one frame of scrubbing does.
    void scrub();

private:
    TestGame& game_;
    Ref<MovieClip> main_;
    std::shared_ptr<IGameStep> step_;
    int strokes_ = 0;
};

} // namespace pawkeep::test
