#include "shell/level_picker.h"

#include "runtime/time/timer.h"

namespace pawkeep {
namespace {

constexpr int kTiles = 25;
constexpr double kArmingDelay = 100;

} // namespace

LevelPicker::LevelPicker(MovieClip& panel, std::function<void(int)> onPick)
    : panel_(panel), onPick_(std::move(onPick)),
      drag_([this] { armed_.disown(); }, [this] { armTiles(); }) {
    setTimeout(this, kArmingDelay, [this] {
        if (panel_) {
            armTiles();
            drag_.setScroller(*panel_);
        }
    });
}

void LevelPicker::armTiles() {
    for (int tile = 1; panel_ && tile <= kTiles; ++tile) {
        panel_->child("p" + std::to_string(tile))
            .addEventListener(MouseEvent::CLICK, &armed_, [this, tile] { onPick_(tile); });
    }
}

} // namespace pawkeep
