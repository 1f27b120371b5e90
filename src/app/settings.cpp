/*
 * Puts together the build's settings and the run's options, and finds the resources. `settingsFor`
 * is the base: `networkOptionsFor` calls it as well, to judge from the same final addresses
 * whether the network can be kept local.
 */
#include "app/settings.h"

#include "runtime/web/url.h"
#include "setting_values.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace pawkeep {
namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

} // namespace

// The pointers lead into `settings` and are good only as long as it lives. A server missing from
// this list would get neither the override nor the HTTPS check.
std::vector<std::string*> serverAddresses(BuildSettings& settings) {
    return {&settings.consentServer, &settings.publisherServer, &settings.gamesSiteServer};
}

BuildSettings settingsFor(const Options& options) {
    BuildSettings settings{
        .consentServer = PAWKEEP_CONSENT_SERVER,
        .publisherServer = PAWKEEP_PUBLISHER_SERVER,
        .gamesSiteServer = PAWKEEP_GAMES_SITE_SERVER,
        .gamesSiteHome = PAWKEEP_GAMES_SITE_HOME,
        .gamesSiteSocialPage = PAWKEEP_GAMES_SITE_SOCIAL_PAGE,
        .interstitialAdUnit = PAWKEEP_INTERSTITIAL_AD_UNIT,
        .rewardedAdUnit = PAWKEEP_REWARDED_AD_UNIT,
        .adTestDevices = wordsOf(PAWKEEP_AD_TEST_DEVICES),
        .publisherKey = PAWKEEP_PUBLISHER_KEY,
        .appGroupKey = PAWKEEP_APP_GROUP_KEY,
    };
    for (std::string* address : serverAddresses(settings)) {
        if (!options.server.empty()) {
            *address = options.server;
        }
        // Trailing slashes go, "host//" becoming "host"; for an empty address npos + 1 is 0, and
        // it stays empty.
        address->erase(address->find_last_not_of('/') + 1);
        if (!address->empty() && !isAcceptableServerAddress(*address)) {
            throw std::runtime_error("the server address " + *address + " is not HTTPS");
        }
    }
    return settings;
}

CurlNetwork::Options networkOptionsFor(const Options& options) {
    BuildSettings settings = settingsFor(options);
    const auto isLocal = [](const std::string* address) {
        // An empty address counts as local because `Application` later fills it with that of the
        // local server.
        return address->empty() || isLoopback(*address);
    };
    return {.offline = options.offline,
            .localOnly = std::ranges::all_of(serverAddresses(settings), isLocal)};
}

std::filesystem::path resourceFolder() {
    // Resolving the link to the running program makes the result independent of the working
    // directory. A program in /usr/bin looks in /usr/bin first, then in /usr/share/pawkeep.
    const std::filesystem::path beside = std::filesystem::canonical("/proc/self/exe").parent_path();
    for (const std::filesystem::path& folder :
         {beside, beside.parent_path() / "share" / "pawkeep"}) {
        if (std::filesystem::exists(folder / "assets" / "symbols")) {
            return folder;
        }
    }
    throw std::runtime_error(
        "the game's assets are neither beside the program nor in share/pawkeep");
}

} // namespace pawkeep
