#include "nnetwork/n_network.h"
#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "shell/main.h"
#include "webgame/music_name_defined.h"

#include <utility>

namespace pawkeep {
namespace {

constexpr int kPicksPerInterstitial = 2;

} // namespace

void Main::initFun() {
    const Ref<MovieClip> game = makeClip("GameMain" + std::to_string(lev_));
    game->setName("bgClip");
    bgClip_ = game;
    child("cont_mc").addChild(game);
}

void Main::leaveGameFor(const char* label) {
    if (bgClip_) {
        bgClip_->removeFromParent();
    }
    bgClip_ = {};
    gotoAndStop(label);
}

void Main::showInterMid() {
    if (++interad_ < kPicksPerInterstitial) {
        return;
    }
    interad_ = 0;
    setBannerVisibility(false);
    showInterstitialAd(this, [] {});
}

void Main::btnLinkHandler(Event* event) {
    if (event != nullptr) {
        event->stopImmediatePropagation();
    }
    if (networkIsDown()) {
        NNetwork::INS().showDialog();
    } else if (!velmoraMoreGames()) {
        refuseMoreGames(event);
    }
}

void Main::refuseMoreGames(Event* press) {
    // A caption and its button may both hear the same touch: it is answered once.
    const Pointer& pointer = runtime().pointer();
    if (pointer.presses() != 0 &&
        std::exchange(refusedPress_, pointer.presses()) == pointer.presses()) {
        return;
    }
    playSound(MusicNameDefined::LOCKED);
    // The whole button shakes, also for a press on its caption; a button that sends no event of
    // its own is the one under the finger.
    DisplayObject* heard = press != nullptr ? press->currentTarget<DisplayObject>() : nullptr;
    DisplayObject* button = heard != nullptr ? heard : &pointer.targetAt(pointer.position());
    while (button != nullptr && !button->buttonMode()) {
        button = button->parent();
    }
    if (button == nullptr) {
        button = heard;
    }
    if (button != nullptr) {
        moreGamesShake_.shake(*button);
    }
}

} // namespace pawkeep
