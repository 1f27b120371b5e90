/*
 * Creates the root's ad, push, network and rating objects, and passes the ad requests of screens
 * and games on to them. setUpAds() has to come first: adsSupported() and the network watcher use
 * the wrapper without testing it, and the two show methods do the same with the ad break.
 */
#include "ads/ad_break.h"
#include "ads/ad_mob_as_v3.h"
#include "ads/n_push_notification.h"
#include "ads/network_info_state.h"
#include "ads/rate_box_example.h"
#include "platform/build_settings.h"
#include "shell/main.h"

namespace pawkeep {

void Main::setUpAds() {
    // A repeated call keeps the existing objects and only destroys the current ad, so the consent
    // listener is not added twice.
    if (adMob_) {
        if (adsSupported()) {
            adMob_->destroyAd();
        }
        return;
    }
    // When consent is settled the wrapper comes first, then push.
    const BuildSettings& settings = runtime().services().get<BuildSettings>();
    const AdUnits units{.interstitial = settings.interstitialAdUnit,
                        .rewarded = settings.rewardedAdUnit};
    adMob_ = std::make_shared<AdMobAsV3>(*this, AdMobOptions{.android = units});
    adBreak_ = std::make_shared<AdBreak>(*this, *adMob_);
    onConsentAcquire(this, [this] { startFirebase(); });
}

void Main::startFirebase() {
    push_ = std::make_shared<NPushNotification>(*this);
    push_->askAuthorisation();
}

void Main::makeNetworkWatcher() {
    networkState_ = std::make_shared<NetworkInfoState>(*adMob_, [this] { reconnectPublisher(); });
}

void Main::setUpRating() {
    if (!adsSupported() || rateBox_) {
        return;
    }
    // Start page visits are counted afresh from the moment the rating box is made.
    countPlay_ = 0;
    if (runtime().system().facts().manufacturer.find("Android") != std::string::npos) {
        rateBox_ = std::make_shared<RateBoxExample>(*this);
    } else {
        rateBox_ = std::make_shared<RateBoxExample>(*this, RateBoxOptions{.appId = ""});
        rateBox_->enableInlineStoreView();
    }
}

void Main::offerRating() {
    if (!rateBox_) {
        return;
    }
    // Read once before the dialog can open, so the button below goes by the answer from before it.
    const bool rated = rateBox_->didRateCurrentVersion();
    if (rateBox_->areRatingConditionsMet() && !rated) {
        rateBox_->showRatingDialog();
    }
    rateBox_->incrementEventCounter();
    // showStartPage() counts its visit before calling here: at a count of 1 the button stays
    // hidden, and from 2 on it shows until the current version is rated.
    child("rateus_btn").setVisible(countPlay_ > 1 && !rated);
}

bool Main::adsSupported() const {
    return adMob_->isSupported();
}

void Main::showInterstitialAd(Owner* owner, Callback done) {
    adBreak_->showInterstitial(owner, std::move(done));
}

void Main::showRewardAd(Owner* owner, std::function<void(bool)> done) {
    adBreak_->showRewarded(owner, std::move(done));
}

void Main::setBannerVisibility(bool visible) {
    if (adsSupported()) {
        adMob_->setVisibility(visible);
    }
}

} // namespace pawkeep
