#pragma once

#include "runtime/display/movie_clip.h"
#include "webgame/game_step.h"

namespace pawkeep {

/// A wet patch on the pet: the shower brings it out and the towel wipes it off.
class Waterstain : public MovieClip, public IDispose {
public:
    explicit Waterstain(const ClipArt& art) : MovieClip(art) {}

    /// Starts the drop that gathers and runs.
    void show() { child("a.a").play(); }
    void dispose() override {}

    /// Shower hits, or towel wipes, taken.
    double washTime = 0;
};

/// A drop that runs down the pet once the shower has reached it.
class Drip : public MovieClip {
public:
    explicit Drip(const ClipArt& art) : MovieClip(art) {
        setAlpha(0);
        gotoAndStop(1);
    }

    void show() { gotoAndPlay(1); }
};

} // namespace pawkeep
