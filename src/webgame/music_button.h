#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// Switches the sound off and on. It shows frame 1 while the sound is on, however that was
/// switched.
class MusicButton : public MovieClip {
public:
    explicit MusicButton(const ClipArt& art);

    void toggle();

private:
    void showState();
};

} // namespace pawkeep
