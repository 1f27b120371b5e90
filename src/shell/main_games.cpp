#include "nnetwork/n_network.h"
#include "shell/main.h"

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
    } else {
        velmoraMoreGames();
    }
}

} // namespace pawkeep
