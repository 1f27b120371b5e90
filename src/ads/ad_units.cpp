/*
 * Picks the ad unit ids for the device: sample units in test mode, otherwise the options' set for
 * its platform.
 */
#include "ads/ad_units.h"

namespace pawkeep {
namespace {

AdUnits sampleUnits(bool ios) {
    const std::string account = "ca-app-pub-3940256099942544/";
    return {.banner = account + (ios ? "2934735716" : "6300978111"),
            .interstitial = account + (ios ? "4411468910" : "1033173712"),
            .rewarded = account + (ios ? "1712485313" : "5224354917"),
            .rewardedInterstitial = account + (ios ? "6978759866" : "5354046379")};
}

} // namespace

AdUnits chooseAdUnits(const AdMobOptions& options, const std::string& manufacturer) {
    // A manufacturer without "iOS" in its name counts as Android.
    const bool ios = manufacturer.find("iOS") != std::string::npos;
    if (options.testEnabled) {
        // Replaces all four ids, so even a format left empty in the options has a unit in test
        // mode.
        return sampleUnits(ios);
    }
    return ios ? options.ios : options.android;
}

} // namespace pawkeep
