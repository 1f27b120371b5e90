#pragma once

#include "runtime/display/movie_clip.h"

#include <initializer_list>
#include <map>
#include <vector>

namespace pawkeep {

class SymbolClasses;

/// An area that is not seen but still takes the pointer and hit tests.
class UnseenArea : public MovieClip {
public:
    explicit UnseenArea(const ClipArt& art);
};

/// Art that shows the hand pointer.
class ButtonArt : public MovieClip {
public:
    explicit ButtonArt(const ClipArt& art);
};

/// A glove that shows the way; at its end its button `play1` shows it again.
class GuidingHand : public MovieClip {
public:
    explicit GuidingHand(const ClipArt& art);

private:
    static constexpr int kLastFrame = 25;
    void replay() { gotoAndPlay(2); }
};

/// A pose of a pet: on each listed frame some of its parts (paths of children) hold still.
class StillPose : public MovieClip {
public:
    using Stills = std::map<int, std::vector<const char*>>;
    StillPose(const ClipArt& art, const Stills* stills);
};

/// Binds the salons' scripted art.
void bindSalonArtClips(SymbolClasses& classes);

} // namespace pawkeep
