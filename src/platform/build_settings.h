#pragma once

#include <string>
#include <vector>

namespace pawkeep {

/// What is fixed when the game is built (cmake/Settings.cmake). A service of the runtime.
struct BuildSettings {
    /// Base addresses without a final slash. One that is not set is the local server's.
    std::string consentServer;
    std::string publisherServer;
    std::string gamesSiteServer;
    /// The games site's home page and its page on a social network, before its server names others.
    std::string gamesSiteHome;
    std::string gamesSiteSocialPage;

    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
    /// The devices to which the ad network sends only test advertisements.
    std::vector<std::string> adTestDevices;

    /// The game's key on the publisher's platform: 32 lowercase hexadecimal digits.
    std::string publisherKey;
    /// The set-up key of the app group that the maker's games share: 8 digits.
    std::string appGroupKey;
};

} // namespace pawkeep
