#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// A tap opens the rating prompt. It hides once this version is rated, or has had its reviews, and
/// it never shows where there is no prompt to open.
class RateUsBtn : public MovieClip {
public:
    explicit RateUsBtn(const ClipArt& art);

private:
    void setUp();
};

} // namespace pawkeep
