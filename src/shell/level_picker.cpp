/*
 * Scrolls a panel of 25 tiles by drag or by two arrows, and reports the number of the tile that
 * was clicked. Tiles and dragging start after a short timer; from then on a frame listener keeps
 * the arrows in step with the scroll position. The tile listeners hang on an owner of their own,
 * so that the drag's first callback can drop them together and its second can arm them again.
 */
#include "shell/level_picker.h"

#include "runtime/time/timer.h"
#include "webgame/music_controller.h"

namespace pawkeep {
namespace {

constexpr int kTiles = 25;
constexpr double kArmingDelay = 100;
/// An arrow moves the tiles by one row.
constexpr double kRow = 216;
constexpr double kDimmed = 0.4;
constexpr double kTop = 0;
constexpr double kEnd = 100;

void setActive(MovieClip& arrow, bool active) {
    arrow.setAlpha(active ? 1 : kDimmed);
    arrow.setMouseEnabled(active);
    arrow.setButtonMode(active);
}

} // namespace

LevelPicker::LevelPicker(MovieClip& panel, MovieClip& up, MovieClip& down,
                         std::function<void(int)> onPick)
    : panel_(panel), up_(up), down_(down), onPick_(std::move(onPick)),
      drag_([this] { armed_.disown(); }, [this] { armTiles(); }) {
    up.addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { scrollBy(kRow); });
    down.addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { scrollBy(-kRow); });
    setActive(up, false);
    setActive(down, false);
    setTimeout(this, kArmingDelay, [this] {
        // The panel may have gone by the time the timer fires, hence the test of the handle.
        if (panel_) {
            armTiles();
            drag_.setScroller(*panel_);
            panel_->addEventListener(Event::ENTER_FRAME, this, &LevelPicker::showArrows);
        }
    });
}

void LevelPicker::armTiles() {
    for (int tile = 1; panel_ && tile <= kTiles; ++tile) {
        panel_->child("p" + std::to_string(tile))
            .addEventListener(MouseEvent::CLICK, &armed_, [this, tile] { onPick_(tile); });
    }
}

void LevelPicker::scrollBy(double distance) {
    MusicController::getInstance().play("bub", 1);
    drag_.glideBy(distance);
}

void LevelPicker::showArrows() {
    if (up_ && down_) {
        setActive(*up_, drag_.percent() > kTop);
        setActive(*down_, drag_.percent() < kEnd);
    }
}

} // namespace pawkeep
