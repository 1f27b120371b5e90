#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/time/timer.h"
#include "webgame/game_step.h"

#include <optional>

namespace pawkeep {

/// A fly that hops about inside an area of its parent, resting between hops, until it is swatted.
class HouseFly : public MovieClip, public IDispose {
public:
    static constexpr int kLandingTries = 500;
    static constexpr double kHopSeconds = 0.5;

    explicit HouseFly(const ClipArt& art);

    /// In its parent's coordinates; every landing point lies strictly inside.
    void setArea(const Rect& area) { area_ = area; }
    /// Clips whose drawn shape it never lands on.
    void addBlockList(const std::vector<DisplayObject*>& blocks);
    /// Hops, rests and hops again, for as long as it is on the stage.
    void start();
    /// Swats it: it stops where it is, for good.
    void dispose() override;

    bool swatted() const { return swatted_; }
    /// A point where it may land next, turning it to face the hop; none after every try failed.
    std::optional<Point> findLanding();

private:
    void hop(Point landing);
    void rest();
    bool blocked(Point inParent) const;

    Rect area_;
    std::vector<Handle<DisplayObject>> blocks_;
    std::optional<double> placedScaleX_;
    TimerId pause_ = 0;
    bool swatted_ = false;
};

} // namespace pawkeep
