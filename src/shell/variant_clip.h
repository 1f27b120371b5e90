#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// Shows one of its frames, chosen at random when it first appears. With `settles` it stays on that
/// frame; without, it only draws the number and plays on as drawn.
class VariantClip : public MovieClip {
public:
    VariantClip(const ClipArt& art, bool settles);

    /// The frame drawn, from 0; set on the first frame.
    int randoms() const { return randoms_; }

private:
    int randoms_ = 0;
};

} // namespace pawkeep
