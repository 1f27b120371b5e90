#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep::hotel {

/// The sitter. Its frames are its poses; what each hand holds is drawn by the hand clips `zuo`
/// and `you` inside the cycle that the pose plays.
class PAnimate : public MovieClip {
public:
    static constexpr int kWalking = 1;
    static constexpr int kStanding = 3;
    static constexpr int kLost = 4;
    static constexpr int kWon = 5;
    /// The hand art of an empty hand.
    static constexpr int itemMax = 7;

    explicit PAnimate(const ClipArt& art);

    /// Shows the pose, with the hands as they are now.
    void setZtai(int pose);
    int ztai() const { return currentFrame(); }

    int zuo = itemMax;
    int you = itemMax;
    /// Both hands' art, drawn at the next pose.
    void setShou(int left = itemMax, int right = itemMax);

    /// Stands her there at once. Her art follows over the next frames, so that a walk of jumps
    /// from cell to cell reads as a stroll and rounds its corners.
    void stepTo(Point at);
    /// Stands her there, art and all.
    void placeAt(Point at);

private:
    void glide();

    /// Where her art is drawn, from where she stands.
    Point lag_;
};

/// A cycle of the sitter's art: on every frame it shows the hand art that the last pose handed
/// over.
class HandCycle : public MovieClip {
public:
    explicit HandCycle(const ClipArt& art);

private:
    void showHands();
};

} // namespace pawkeep::hotel
