#pragma once

#include <string>

namespace pawkeep {

/// An empty id means that there is no unit of that format.
struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string rewardedInterstitial;
};

struct AdMobOptions {
    AdUnits android;
    AdUnits ios;
    /// The ad network's published sample units replace the given ones.
    bool testEnabled = false;
    /// Loads an interstitial after initialisation and after each dismissal.
    bool preloadInterstital = true;
    /// Runs the rewarded unit as a rewarded interstitial, with the rewarded video's events.
    bool rewardOverwriteByInterstitial = false;
};

/// The units for a device of that manufacturer.
AdUnits chooseAdUnits(const AdMobOptions& options, const std::string& manufacturer);

} // namespace pawkeep
