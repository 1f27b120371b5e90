/*
 * Runs a fly as a loop of start, hop and rest, where the end of each hop sets a timer that calls
 * start again. A landing point is drawn at random and tested against the area and the blocking
 * clips. dispose breaks the loop wherever it stands.
 */
#include "salon/tools/house_fly.h"

#include "runtime/motion/tweens.h"
#include "runtime/runtime.h"

#include <algorithm>

namespace pawkeep {
namespace {

constexpr double kShortestHop = 100;
constexpr double kHopSpread = 100;
constexpr double kShortestRest = 300;
constexpr double kRestSpread = 300;

} // namespace

HouseFly::HouseFly(const ClipArt& art) : MovieClip(art) {
    gotoAndStop(1);
    setMouseChildren(false);
}

void HouseFly::addBlockList(const std::vector<DisplayObject*>& blocks) {
    blocks_.insert(blocks_.end(), blocks.begin(), blocks.end());
}

void HouseFly::start() {
    // Leaving the stage ends the loop here, and it resumes only when start is called again.
    if (stage() == nullptr || swatted_) {
        return;
    }
    if (const std::optional<Point> landing = findLanding()) {
        hop(*landing);
    } else {
        // With no landing found the fly still rests, so it searches again later.
        rest();
    }
}

std::optional<Point> HouseFly::findLanding() {
    // The scale is read once, before any turn has changed its sign. Placed at 0.8, a hop left sets
    // -0.8; if that were read back, the next hop left would give 0.8 and face right.
    if (!placedScaleX_) {
        placedScaleX_ = scaleX();
    }
    Random& random = runtime().random();
    for (int attempt = 0; attempt < kLandingTries; ++attempt) {
        const double width = kShortestHop + random.next() * kHopSpread;
        // The height lies within a quarter of the width either way: a width of 160 gives -40 to
        // 40.
        const double height = width * 0.25 - width * 0.5 * random.next();
        const double direction = random.next() > 0.5 ? -1 : 1;
        const Point candidate{x() + width * direction, y() + height};
        const bool inside = candidate.x > area_.x && candidate.y > area_.y &&
                            candidate.x < area_.right() && candidate.y < area_.bottom();
        if (inside && !blocked(candidate)) {
            setScaleX(direction * *placedScaleX_);
            return candidate;
        }
    }
    return std::nullopt;
}

bool HouseFly::blocked(Point inParent) const {
    // Candidates are in the parent's coordinates, but the hit test needs a point on the stage.
    const Point onStage = parent() != nullptr ? parent()->localToGlobal(inParent) : inParent;
    return std::ranges::any_of(blocks_, [&](const Handle<DisplayObject>& block) {
        // Blocking clips that no longer exist are skipped.
        return block && block->hitTestPoint(onStage, true);
    });
}

void HouseFly::hop(Point landing) {
    Random& random = runtime().random();
    const Point from = position();
    const double length = distance(from, landing);
    Point bend = from + (landing - from) * (0.4 + random.next() * 0.2);
    // The bend sits 40 to 60 percent along the hop and is raised, since y grows downwards. A hop
    // of 120 lifts it by 60 to 180.
    bend.y -= length * (0.5 + random.next());
    tweenTo(this, *this, kHopSeconds,
            {.x = landing.x,
             .y = landing.y,
             .bend = bend,
             .ease = ease::sineInOut,
             .onComplete = [this] { rest(); }});
}

void HouseFly::rest() {
    const double pause = kShortestRest + runtime().random().next() * kRestSpread;
    pause_ = setTimeout(this, pause, [this] { start(); });
}

void HouseFly::dispose() {
    // The timer and tween calls below stop only what is already running; this flag also turns away
    // any later call to start.
    swatted_ = true;
    clearTimer(pause_);
    killTweensOf(*this);
    gotoAndStop(2);
}

} // namespace pawkeep
