#pragma once

#include "runtime/display/movie_clip.h"
#include "webgame/kit_markers.h"

namespace pawkeep {

/// One of the unseen boxes on a pet that the sponge must pass over.
class SalonBox : public MovieClip, public IBox {
public:
    using MovieClip::MovieClip;
};

/// The box over the tail: sponging it lifts the tail.
class TailBox : public SalonBox {
public:
    using SalonBox::SalonBox;
};

} // namespace pawkeep
