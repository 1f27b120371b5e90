/*
 * Pages a strip, the "panel" clip, between three fixed heights with two arrows, "bt1" for up and
 * "bt2" for down. The panel's own y is the only record of the current page, so a press compares it
 * with the stops and slides to the neighbouring one. setActive keeps an arrow's look and its
 * listener in step.
 */
#include "steps1/category_pager.h"

#include "runtime/motion/tweens.h"
#include "webgame/music_controller.h"

#include <array>

namespace pawkeep {
namespace {

constexpr double kDimmed = 0.5;
constexpr double kSlideSeconds = 1;
/// The strip's three resting heights.
constexpr std::array<double, 3> kStripStops{0, -567, -1113};

} // namespace

CategoryPager::CategoryPager(const ClipArt& art) : MovieClip(art) {
    addFrameScript(1, [this] {
        stop();
        setActive(child<DisplayObject>("bt1"), false, &CategoryPager::onUp);
        setActive(child<DisplayObject>("bt2"), true, &CategoryPager::onDown);
    });
}

void CategoryPager::setActive(DisplayObject& arrow, bool active, void (CategoryPager::*onPress)()) {
    arrow.setAlpha(active ? 1 : kDimmed);
    arrow.setButtonMode(active);
    if (active) {
        arrow.addEventListener(MouseEvent::MOUSE_DOWN, this, onPress);
    } else {
        arrow.removeEventListener(MouseEvent::MOUSE_DOWN, this, onPress);
    }
}

void CategoryPager::slide(double y, Callback then) {
    tweenTo(this, child<DisplayObject>("panel"), kSlideSeconds,
            {.y = y, .ease = ease::quadOut, .onComplete = std::move(then)});
}

void CategoryPager::onDown() {
    MusicController::getInstance().play("bub", 1);
    const double y = child<DisplayObject>("panel").y();
    // Between two stops y matches neither branch, so a press in mid-slide plays the sound and
    // moves nothing.
    if (y == kStripStops[0]) {
        // From 0 the strip goes to -567, and "bt1" takes presses only once it has arrived there.
        slide(kStripStops[1],
              [this] { setActive(child<DisplayObject>("bt1"), true, &CategoryPager::onUp); });
    } else if (y == kStripStops[1]) {
        // The next stop is the last, so the arrow goes dead before the slide starts, not after it.
        setActive(child<DisplayObject>("bt2"), false, &CategoryPager::onDown);
        slide(kStripStops[2], {});
    }
}

void CategoryPager::onUp() {
    MusicController::getInstance().play("bub", 1);
    const double y = child<DisplayObject>("panel").y();
    if (y == kStripStops[2]) {
        slide(kStripStops[1],
              [this] { setActive(child<DisplayObject>("bt2"), true, &CategoryPager::onDown); });
    } else if (y == kStripStops[1]) {
        setActive(child<DisplayObject>("bt1"), false, &CategoryPager::onUp);
        slide(kStripStops[0], {});
    }
}

} // namespace pawkeep
