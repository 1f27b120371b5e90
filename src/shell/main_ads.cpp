#include "shell/main.h"

namespace pawkeep {

void Main::setUpAds() {}

void Main::setUpRating() {}

void Main::offerRating() {}

bool Main::adsSupported() const {
    return false;
}

void Main::showInterstitialAd(Owner* /*owner*/, Callback done) {
    done();
}

void Main::showRewardAd(Owner* /*owner*/, std::function<void(bool)> /*done*/) {}

void Main::setBannerVisibility(bool /*visible*/) {}

} // namespace pawkeep
