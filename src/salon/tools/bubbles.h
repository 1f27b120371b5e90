#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// A soap bubble that the sponge leaves and the shower washes away.
class Bubble : public MovieClip {
public:
    /// Shower hits that wash one away.
    static constexpr int WASH_TIME = 10;
    static constexpr int kLooks = 4;

    explicit Bubble(const ClipArt& art);

    int showNum() const { return content_.currentFrame(); }
    void setShowNum(int look) { content_.gotoAndStop(look); }
    void remove() { removeFromParent(); }

    /// Shower hits taken.
    int washTime = 0;

private:
    MovieClip& content_;
};

/// Toothpaste foam: it rests for a while, then fades and takes itself away.
class FoamBubble : public MovieClip {
public:
    explicit FoamBubble(const ClipArt& art);

    int countdown() const { return countdown_; }

private:
    void onEnterFrame();

    int countdown_ = 0;
};

} // namespace pawkeep
