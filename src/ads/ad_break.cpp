#include "ads/ad_break.h"

#include "ads/ad_mob_as_v3.h"
#include "runtime/while_alive.h"

namespace pawkeep {

void AdBreak::showInterstitial(const Owner* owner, Callback goOn) {
    if (!canBegin()) {
        goOn();
        return;
    }
    begin(AdEvents::SCREEN_DISMISSED, whileAlive(owner, std::move(goOn)));
    adMob_.showInterstitialAd(true);
}

void AdBreak::showRewarded(const Owner* owner, OnRewardEnd goOn) {
    if (!canBegin()) {
        goOn(false);
        return;
    }
    begin(AdEvents::REWARDED_CLOSED,
          whileAlive(owner, [this, goOn = std::move(goOn)] { goOn(adMob_.didReceiveReward()); }));
    adMob_.showRewardAd();
}

bool AdBreak::canBegin() const {
    // In the background the wrapper answers nothing, so the break would never end.
    return adMob_.isSupported() && adMob_.showAds() && !goOn_;
}

void AdBreak::begin(const char* closeEvent, Callback goOn) {
    goOn_ = std::move(goOn);
    host_.activateSound(false);
    host_.setPreloaderActive(true);
    for (const char* type : {closeEvent, AdEvents::FAILED_LOAD}) {
        adMob_.addEventListener(type, &waiting_, [this] { end(); });
    }
}

void AdBreak::end() {
    adMob_.removeEventListeners(&waiting_);
    host_.setPreloaderActive(false);
    host_.activateSound(true);
    std::exchange(goOn_, nullptr)();
}

} // namespace pawkeep
