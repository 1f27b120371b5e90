/*
 * Keeps the outfit and the current button effects in one service of the runtime, and gives the
 * photo game's screens small pointer and sound helpers. The outfit is handed out by reference, so
 * what one screen writes is what the next one reads. The effects form a single set for the whole
 * game, which setEff replaces and removeEff ends.
 */
#include "steps1/tool.h"

#include "runtime/runtime.h"
#include "webgame/elastic_btn_helps.h"
#include "webgame/music_controller.h"

#include <algorithm>
#include <memory>

namespace pawkeep {
namespace {

struct PhotoShared {
    Outfit outfit;
    std::vector<std::unique_ptr<ElasticBtnHelps>> effects;
};

PhotoShared& shared() {
    return runtime().services().obtain<PhotoShared>();
}

} // namespace

Outfit& Tool::towArr() {
    return shared().outfit;
}

void Tool::on_scale_Change(MovieClip* clip, double current, double maximum, int frames) {
    if (clip == nullptr || maximum <= 0) {
        return;
    }
    // The cast drops the fraction: 5 of 20 over 100 frames gives frame 25, while 0 of 20 gives 0,
    // which the clamp lifts to 1.
    const int frame = static_cast<int>(current / maximum * frames);
    clip->gotoAndStop(std::clamp(frame, 1, clip->totalFrames()));
}

void Tool::setEff(Sprite& clip, const std::vector<std::string>& names) {
    auto& effects = shared().effects;
    // The old helpers go first, so a button named in both sets does not end up with two pairs of
    // listeners.
    effects.clear();
    for (const std::string& name : names) {
        if (DisplayObject* button = clip.find<DisplayObject>(name)) {
            joinChildren(*button);
            effects.push_back(std::make_unique<ElasticBtnHelps>());
            effects.back()->setData(*button);
        }
    }
}

void Tool::removeEff() {
    for (const auto& effect : shared().effects) {
        effect->dispose();
    }
    shared().effects.clear();
}

void makeTransparent(DisplayObject& object) {
    object.setMouseEnabled(false);
    if (Sprite* sprite = object.asSprite()) {
        sprite->setMouseChildren(false);
    }
}

void joinChildren(DisplayObject& object) {
    if (Sprite* sprite = object.asSprite()) {
        sprite->setMouseChildren(false);
    }
}

void hoverSound(DisplayObject& button, Owner& owner) {
    button.addEventListener(MouseEvent::MOUSE_OVER, &owner,
                            [] { MusicController::getInstance().play("Do", 1); });
}

} // namespace pawkeep
