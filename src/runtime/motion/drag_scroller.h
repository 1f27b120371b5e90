#pragma once

#include "runtime/display/display_object.h"
#include "runtime/motion/ease.h"

#include <deque>

namespace pawkeep {

struct ScrollSettings {
    /// The height of the window on the content, in the coordinates of the content's parent. The
    /// content scrolls from y = 0 until its lower edge meets the window's. Masking is the art's
    /// job.
    double viewHeight = 375;
    /// How far the pointer moves before the content follows.
    double holdArea = 10;
    double flingSeconds = 0.8;
    Ease ease = ease::expoOut;
};

/// Scrolls a tall clip up and down under the pointer, and lets it glide on when it is let go.
class DragScroller : public Owner {
public:
    /// Takes the content, and shows its top.
    void setContent(DisplayObject& content, const ScrollSettings& settings = {});

    /// Call it at the press and at every move, with the pointer's stage position.
    void startScroll(Point stagePoint);
    /// Call it at the release.
    void fling();
    /// Glides the content that far along y, as far as it goes, as a fling does.
    void glideBy(double distance);

    /// From 0, the top, to 100.
    double percent() const;
    void setPercent(double percent);

private:
    struct Sample {
        double time;
        double y;
    };
    struct Grip {
        double pointerY;
        double contentY;
        bool following = false;
    };

    double lowestY() const;
    void forgetOldSamples();

    Handle<DisplayObject> content_;
    ScrollSettings settings_;
    std::optional<Grip> grip_;
    std::deque<Sample> samples_;
};

} // namespace pawkeep
