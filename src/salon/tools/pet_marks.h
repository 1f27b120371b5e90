#pragma once

#include "runtime/display/movie_clip.h"
#include "webgame/kit_markers.h"

namespace pawkeep {

/// A nail on a paw close-up: frame 1 long, frame 2 trimmed.
class PetNail : public MovieClip, public IPetNail {
public:
    explicit PetNail(const ClipArt& art) : MovieClip(art) {}
};

/// An unseen spot where the pet likes to be stroked, tested by its shape.
class PetLoveCircle : public MovieClip {
public:
    explicit PetLoveCircle(const ClipArt& art) : MovieClip(art) {
        addFrameScript(1, [this] { setAlpha(0); });
    }

    /// Held frames in which the hand was on it.
    int hitTestTime = 0;
};

/// An animation that takes itself away on its last frame.
class PassingClip : public MovieClip {
public:
    explicit PassingClip(const ClipArt& art) : MovieClip(art) {
        addFrameScript(totalFrames(), [this] {
            stop();
            removeFromParent();
        });
    }
};

} // namespace pawkeep
