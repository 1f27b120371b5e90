#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/salon.h"

namespace pawkeep {

class SalonController;

/// A salon's main clip: one frame for each entry of the step list. Its frame scripts wire the
/// buttons that move between screens (Next and Exit on frame 2, More, Show, Replay) straight to
/// the controller and the root; the steps only show and hide them.
class SalonMainClip : public MovieClip {
public:
    SalonMainClip(const ClipArt& art, const Salon* salon);

    /// The kept outfit: the frames of the pet's dress parts 1 to 3 (1 is nothing worn).
    int dvar1 = 1;
    int dvar2 = 1;
    int dvar3 = 1;

private:
    void resetOutfit();
    void wireNextAndExit();
    void wireMoreGames();
    void wireShow();
    /// Salon 2 lets the press end first.
    void advance();
    SalonController& controller() const;

    const Salon& salon_;
};

} // namespace pawkeep
