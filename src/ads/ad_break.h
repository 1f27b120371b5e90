#pragma once

#include "ads/ads_host.h"

namespace pawkeep {

class AdMobAsV3;

/// A break for an advertisement: pauses sound, tells the root to expect the loss of focus, asks the
/// wrapper, and puts all back when the request has ended, however it ends.
///
/// The caller goes on exactly once, unless its owner has ended. That can be from inside the call:
/// without ad support, in the background, during another break, or at a refusal.
class AdBreak {
public:
    using OnRewardEnd = std::function<void(bool earned)>;

    AdBreak(AdsHost& host, AdMobAsV3& adMob) : host_(host), adMob_(adMob) {}

    /// Behind the loading screen.
    void showInterstitial(const Owner* owner, Callback goOn);
    void showRewarded(const Owner* owner, OnRewardEnd goOn);

private:
    bool canBegin() const;
    /// `failureIsOurs` tells whether a "FAILED_LOAD" answers this break's request.
    void begin(const char* closeEvent, Callback goOn, std::function<bool()> failureIsOurs);
    void end();

    AdsHost& host_;
    AdMobAsV3& adMob_;
    /// Set while a break is under way.
    Callback goOn_;
    Owner waiting_;
};

} // namespace pawkeep
