#pragma once

#include "runtime/display/movie_clip.h"
#include "webgame/event_map.h"
#include "webgame/game_step.h"

#include <iterator>

namespace pawkeep {

/// Salon 2's own pet chooser: a strip of its ten pets that the arrows turn, round and round.
class PetCarousel : public Owner, public IGameStep {
public:
    /// The strip's x for each position, from 1.
    static constexpr double kStops[] = {776, 585, 394, 200, 6, -185, -384, -580, -757, -960};
    static constexpr int kPositions = std::size(kStops);

    void play(MovieClip& main) override;
    void dispose() override { disown(); }

    int position() const { return position_; }

private:
    void turn(int by);
    void choose();

    Handle<MovieClip> strip_;
    int position_ = 5;
};

/// Salon 3's own pet chooser: a board of eleven pet buttons, `p1` to `p11`.
class PetBoard : public Owner, public IGameStep {
public:
    static constexpr int kPets = 11;

    void play(MovieClip& main) override;
    void dispose() override { m_eventMap.removeAllListener(); }

private:
    void choose(MouseEvent& click);

    Handle<MovieClip> hands_;
    EventMap m_eventMap;
};

} // namespace pawkeep
