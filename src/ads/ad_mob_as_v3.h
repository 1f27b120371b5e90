#pragma once

#include "ads/ad_units.h"
#include "ads/banner_ad.h"
#include "ads/interstitial_ad.h"
#include "ads/rewarded_ad.h"

namespace pawkeep {

/// The one object through which the application shows advertisements. It asks nothing of the ad
/// network before consent is settled, and shows nothing full-screen in the background or within two
/// seconds of a return. Outcomes are the events of `AdEvents`; a refusal is sent from inside the
/// call, so listen first. `AdBreak` does all that for the usual callers.
class AdMobAsV3 : public EventDispatcher, public AdEvents {
public:
    AdMobAsV3(AdsHost& host, const AdMobOptions& options);

    /// Whether a wrapper has been made in this run.
    static bool isInit();
    /// Without support, no advertisement should be asked for.
    bool isSupported() const { return session_.network().isSupported(); }
    /// False in the background and while exiting: a request to show then gets no answer at all.
    bool showAds() const { return session_.showAds(); }
    bool deactivateMode() const { return session_.deactivateMode(); }
    static double getScreenInche();
    static bool isTablet();

    /// Shows the loaded interstitial, at once or after three seconds of the loading screen. Ends
    /// with "SCREEN_DISMISSED" or "FAILED_LOAD".
    void showInterstitialAd(bool displayLoadMc = false) { interstitial_.show(displayLoadMc); }
    /// With `autoDisplay`, loads one and counts it against the cap. Otherwise, with `preload`,
    /// loads one unless one is ready. With neither, also shows it when it has come, waiting for
    /// `maxDelaySecond` seconds (0: without end).
    void loadInterstitialAd(bool autoDisplay = true, int maxDelaySecond = 0, bool preload = false) {
        interstitial_.load(autoDisplay, maxDelaySecond, preload);
    }
    bool isInterstitialReady() const { return interstitial_.isReady(); }
    void setPreloadInterstitial(bool value) { interstitial_.setPreload(value); }
    void closeMcLoading() { interstitial_.closeMcLoading(); }

    /// Ends with "REWARDED_CLOSED" or "FAILED_LOAD"; a refusal without a network also opens the
    /// no-network dialog.
    void showRewardAd() { rewarded_.show(); }
    /// Whether the last request earned its reward.
    bool didReceiveReward() const { return rewarded_.didReceiveReward(); }
    /// Whether a rewarded ad is being shown and has not yet closed or failed. Meanwhile a
    /// "FAILED_LOAD" comes from another format.
    bool isRewardAdShowing() const { return rewarded_.isShowing(); }
    /// By the wrapper's own record, and by asking the network.
    bool didRewardAdLoaded() const { return rewarded_.didLoad(); }
    bool isRewardAdLoaded() const { return rewarded_.isLoaded(); }
    /// Does nothing while one is loaded.
    void rewardVideoLoadNewOne() { rewarded_.loadNewOne(); }

    /// The same for the rewarded interstitial that has a unit of its own.
    bool didReceiveRewardInt() const { return ownRewarded_.didReceiveReward(); }
    bool didRewardIntAdLoaded() const { return ownRewarded_.didLoad(); }
    bool isRewardIntAdLoaded() const { return ownRewarded_.isLoaded(); }
    void rewardIntLoadNewOne() { ownRewarded_.loadNewOne(); }

    /// All the banner's operations are harmless without a banner unit.
    void showAdTop() { banner_.show(BannerView::Edge::top); }
    void showAdBottom() { banner_.show(BannerView::Edge::bottom); }
    void refreshAd() { banner_.refresh(); }
    void setVisibility(bool visibility) { banner_.setVisibility(visibility); }
    void toggleAdVisibility() { banner_.toggleVisibility(); }
    void destroyAd() { banner_.destroy(); }
    /// Destroys the banner after the delay; at once when that is below a second.
    void timerHandlerEndDestroyBannerStart(int destroyAdDelayMilliSecond = 0) {
        banner_.destroyAfter(destroyAdDelayMilliSecond);
    }

    /// The network's own objects. Null before initialisation, and for a format that is not in use.
    FullScreenAd* interstitial() const { return interstitial_.ad(); }
    FullScreenAd* rewardedVideoAd() const { return rewardsByVideo() ? rewarded_.ad() : nullptr; }
    FullScreenAd* rewardedInterstitialAd() const {
        return rewardsByVideo() ? ownRewarded_.ad() : rewarded_.ad();
    }
    BannerView* adView() const { return banner_.view(); }

private:
    AdMobAsV3(AdsHost& host, const AdMobOptions& options, const AdUnits& units);

    bool rewardsByVideo() const { return rewarded_.kind() == RewardedAd::Kind::video; }
    void initialise();
    void setUpFormats();

    AdSession session_;
    BannerAd banner_;
    InterstitialAd interstitial_;
    RewardedAd rewarded_;
    RewardedAd ownRewarded_;
};

} // namespace pawkeep
