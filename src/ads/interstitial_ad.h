#pragma once

#include "ads/ad_curtain.h"
#include "ads/ad_session.h"
#include "ads/banner_ad.h"

namespace pawkeep {

/// The wrapper's interstitial: its loads, its cap and its showing. See `AdMobAsV3`.
class InterstitialAd {
public:
    /// The most interstitials of one run. The cap works by refusing loads.
    static constexpr int interstialShowedUpMax = 8;

    InterstitialAd(AdSession& session, BannerAd& banner, std::string unit, bool preload)
        : session_(session), banner_(banner), unit_(std::move(unit)), preload_(preload) {}

    /// Once the network is initialised.
    void setUp();

    void load(bool autoDisplay, int maxDelaySecond, bool preload);
    void show(bool displayLoadMc);
    bool isReady() const;
    void setPreload(bool preload) { preload_ = preload; }
    void closeMcLoading() { curtain_.closeMcLoading(); }
    FullScreenAd* ad() const { return ad_.get(); }

private:
    bool isSupported() const { return session_.network().supports(AdFormat::interstitial); }
    bool isLoaded() const { return ad_ && ad_->isLoaded(); }
    /// Throws before the network is initialised.
    FullScreenAd& existingAd() const;

    bool request(std::string_view errorLine);
    void loadAhead();
    void loadAndWait(int maxDelaySecond);
    void startWait(double period, int ticks);
    void tickWait();

    void countLoadingFrame();
    bool advanceLoading();
    void endLoading();
    void present();
    void refuseAfterLoading();

    void onShown();
    void onDismissed();
    void onFailedToShow(int code);

    AdSession& session_;
    BannerAd& banner_;
    std::string unit_;
    bool preload_;
    int interstialShowedUp_ = 0;
    int framesCounted_ = 0;
    Owner counting_;
    AdCurtain curtain_;
    std::unique_ptr<FullScreenAd> ad_;
};

} // namespace pawkeep
