#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// A more-games button of the art: a click asks the running salon for more games.
class BtnMoreGame : public MovieClip {
public:
    explicit BtnMoreGame(const ClipArt& art);
};

} // namespace pawkeep
