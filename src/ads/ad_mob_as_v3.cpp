/*
 * Builds the ad formats around one shared session and holds back the network's initialisation
 * until consent is settled. The constructor prepares the network, then initialises at once or from
 * the consent callback; the network's answer leads to `setUpFormats`, which readies each format in
 * use. Without platform support the constructor stops before all of that.
 */
#include "ads/ad_mob_as_v3.h"

#include "ads/ad_log.h"
#include "platform/device_capabilities.h"
#include "runtime/runtime.h"
#include "runtime/while_alive.h"

namespace pawkeep {
namespace {

/// Is among the services once a wrapper has been made.
struct WrapperBuilt {};

} // namespace

AdMobAsV3::AdMobAsV3(AdsHost& host, const AdMobOptions& options)
    : AdMobAsV3(host, options, chooseAdUnits(options, runtime().system().facts().manufacturer)) {}

AdMobAsV3::AdMobAsV3(AdsHost& host, const AdMobOptions& options, const AdUnits& units)
    : session_(host, *this), banner_(session_, units.banner),
      interstitial_(session_, banner_, units.interstitial, options.preloadInterstital),
      rewarded_(session_,
                options.rewardOverwriteByInterstitial ? RewardedAd::Kind::interstitialAsVideo
                                                      : RewardedAd::Kind::video,
                units.rewarded),
      ownRewarded_(session_, RewardedAd::Kind::ownInterstitial, units.rewardedInterstitial) {
    // Recorded before the support check, so `isInit` is true even where ads are unsupported.
    runtime().services().obtain<WrapperBuilt>();
    if (!isSupported()) {
        adLog("AdMob is not supported on this platform.");
        return;
    }
    session_.network().setUp();
    if (host.consent().isInit) {
        initialise();
    } else {
        host.onConsentAcquire(this, [this] { initialise(); });
    }
}

bool AdMobAsV3::isInit() {
    return runtime().services().find<WrapperBuilt>() != nullptr;
}

double AdMobAsV3::getScreenInche() {
    return runtime().services().get<DeviceCapabilities>().screenInches();
}

bool AdMobAsV3::isTablet() {
    return runtime().services().get<DeviceCapabilities>().isTablet();
}

void AdMobAsV3::initialise() {
    adLog("consent acquired with IBA value : ", session_.host().consent().isIBA);
    adLog("Init AdMob...");
    // The answer may come after the wrapper has gone; `whileAlive` then drops it.
    session_.network().initialise(whileAlive(this, [this] { setUpFormats(); }));
    session_.followActivation();
}

void AdMobAsV3::setUpFormats() {
    interstitial_.setUp();
    // In video mode `rewarded_` comes before the banner and `ownRewarded_` after it. Otherwise
    // `rewarded_` comes last, and `ownRewarded_` is not set up at all.
    if (rewardsByVideo()) {
        rewarded_.setUp();
    }
    banner_.setUp();
    (rewardsByVideo() ? ownRewarded_ : rewarded_).setUp();
}

} // namespace pawkeep
