#include "ads/ad_break.h"

#include "ads/ad_mob_as_v3.h"
#include "runtime/while_alive.h"

namespace pawkeep {

void AdBreak::showInterstitial(const Owner* owner, Callback goOn) {
    if (!canBegin()) {
        goOn();
        return;
    }
    begin(AdEvents::SCREEN_DISMISSED, whileAlive(owner, std::move(goOn)), [] { return true; });
    adMob_.showInterstitialAd(true);
}

void AdBreak::showRewarded(const Owner* owner, OnRewardEnd goOn) {
    if (!canBegin()) {
        goOn(false);
        return;
    }
    // Events say not which request they answer: while the video is up, a failure is another
    // format's, such as a preload refused at the cap, and ending then would cost the reward.
    begin(AdEvents::REWARDED_CLOSED,
          whileAlive(owner, [this, goOn = std::move(goOn)] { goOn(adMob_.didReceiveReward()); }),
          [this] { return !adMob_.isRewardAdShowing(); });
    adMob_.showRewardAd();
}

bool AdBreak::canBegin() const {
    // In the background the wrapper answers nothing, so the break would never end.
    return adMob_.isSupported() && adMob_.showAds() && !goOn_;
}

void AdBreak::begin(const char* closeEvent, Callback goOn, std::function<bool()> failureIsOurs) {
    goOn_ = std::move(goOn);
    host_.activateSound(false);
    host_.setPreloaderActive(true);
    adMob_.addEventListener(closeEvent, &waiting_, [this] { end(); });
    adMob_.addEventListener(AdEvents::FAILED_LOAD, &waiting_,
                            [this, failureIsOurs = std::move(failureIsOurs)] {
                                if (failureIsOurs()) {
                                    end();
                                }
                            });
}

void AdBreak::end() {
    adMob_.removeEventListeners(&waiting_);
    host_.setPreloaderActive(false);
    host_.activateSound(true);
    std::exchange(goOn_, nullptr)();
}

} // namespace pawkeep
