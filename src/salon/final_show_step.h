#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/salon.h"
#include "webgame/game_step.h"

namespace pawkeep {

/// The final show: turns the pet on show to the chosen pet, and lets More ask for more games.
/// The frame's own script dresses the pet and arms Replay.
class FinalShowStep : public Owner, public IGameStep {
public:
    explicit FinalShowStep(const Salon& salon) : salon_(salon) {}

    void play(MovieClip& main) override;
    void dispose() override { disown(); }

private:
    void moreGames();

    const Salon& salon_;
};

} // namespace pawkeep
