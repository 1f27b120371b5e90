#include "steps1/pet_chooser.h"

#include "runtime/motion/tweens.h"
#include "runtime/time/timer.h"
#include "steps1/game_main1.h"
#include "steps1/tool.h"
#include "webgame/music_controller.h"

#include <cmath>

namespace pawkeep {
namespace {

constexpr double kNextButtonMs = 10;
constexpr double kDimmed = 0.5;
constexpr double kSlideSeconds = 1;
constexpr std::array<double, 3> kStripStops{0, -567, -1113};

std::string tileName(int pet) {
    return "p" + std::to_string(pet);
}

} // namespace

PetChooser::PetChooser(const ClipArt& art) : MovieClip(art) {
    addFrameScript(1, [this] { onLV33(); });
}

void PetChooser::onLV33() {
    stop();
    std::vector<std::string> names;
    for (int pet = 1; pet <= kPets; ++pet) {
        MovieClip& tile = child(tileName(pet));
        joinChildren(tile);
        tile.setButtonMode(true);
        tile.addEventListener(MouseEvent::MOUSE_OVER, &tiles_,
                              [] { MusicController::getInstance().play("Do", 1); });
        tile.addEventListener(MouseEvent::MOUSE_DOWN, &tiles_,
                              [this](Event& press) { onXuan(press); });
        names.push_back(tileName(pet));
    }
    Tool::setEff(*this, names);
    setTimeout(&tiles_, kNextButtonMs, [this] { onXuaninit(); });
}

void PetChooser::onXuaninit() {
    if (DisplayObject* next =
            parent() != nullptr ? parent()->find<DisplayObject>("nextBtn") : nullptr) {
        next->setVisible(true);
    }
}

void PetChooser::onXuan(Event& press) {
    auto* tile = press.currentTarget<MovieClip>();
    GameMain1::setPlayerIndex(tile->name().back() - '0');
    onXuaninit();
    if (chosen_ && chosen_.get() != tile) {
        MovieClip& selection = chosen_->child("mc");
        selection.gotoAndStop(1);
    }
    chosen_ = *tile;
    MovieClip& selection = tile->child("mc");
    if (selection.currentFrame() == 1) {
        selection.gotoAndPlay(2);
    }
}

void PetChooser::distory() {
    tiles_.disown();
    Tool::removeEff();
}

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
    if (y == kStripStops[0]) {
        slide(kStripStops[1],
              [this] { setActive(child<DisplayObject>("bt1"), true, &CategoryPager::onUp); });
    } else if (y == kStripStops[1]) {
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
