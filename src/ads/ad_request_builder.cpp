/*
 * Turns the player's consent and content rating into an ad request and the network configuration
 * that belongs with it. `build` takes the network's current configuration, changes it by the
 * rating and the consent rules, and applies it before returning the request, so that a load made
 * with the request runs under matching settings.
 */
#include "ads/ad_request_builder.h"

#include "ads/ad_log.h"
#include "platform/build_settings.h"
#include "runtime/runtime.h"

#include <algorithm>
#include <array>

namespace pawkeep {
namespace {

struct NamedRating {
    std::string_view name;
    AdContentRating rating;
};

constexpr auto kRatings = std::to_array<NamedRating>({{"G", AdContentRating::G},
                                                      {"PG", AdContentRating::PG},
                                                      {"T", AdContentRating::T},
                                                      {"MA", AdContentRating::MA}});

/// Only the first rule that holds applies.
AdRequest applyConsent(const AdConsent& consent, AdRequestConfiguration& configuration) {
    AdRequest request;
    // The order matters when several flags are set: a child under both the EU and the USA rule
    // gets only the under-age tag.
    if (consent.isCoppaEU) {
        configuration.underAgeOfConsent = true;
        adLog("tag for under age for consent ads served");
    } else if (consent.isCoppa) {
        configuration.childDirected = true;
        adLog("child directed ads served for USA");
    } else if (consent.isCoppaWR) {
        request.nonPersonalised = true;
        adLog("NPA served for world");
    } else if (!consent.isIBA && (!consent.isFundingChoice || consent.isSkipFundingChoice)) {
        // Reached without interest-based consent when the network's own form is not in use or was
        // skipped. With the form in use and not skipped, the request stays normal although `isIBA`
        // is false.
        request.nonPersonalised = true;
        adLog("NPA Old Consent Setup");
    } else {
        adLog("normal ads served");
    }
    return request;
}

} // namespace

AdRequest AdRequestBuilder::build(const AdConsent& consent, AdNetwork& network) {
    AdRequestConfiguration configuration = network.requestConfiguration();
    configuration.maxContentRating = maxContentRating(consent.contentRating);
    const AdRequest request = applyConsent(consent, configuration);
    configuration.testDevices = runtime().services().get<BuildSettings>().adTestDevices;
    network.applyRequestConfiguration(configuration);
    return request;
}

AdContentRating AdRequestBuilder::maxContentRating(const std::string& received) {
    // An empty rating keeps the last one: "PG" and then "" gives PG both times. An unknown one is
    // remembered as "unspecified", which is not in the table, so empty ratings after it give
    // unspecified too.
    if (!received.empty()) {
        contentRating_ = received;
    }
    const auto* const known = std::ranges::find(kRatings, contentRating_, &NamedRating::name);
    if (known == kRatings.end()) {
        contentRating_ = "unspecified";
    }
    adLog("Content Rating : ", contentRating_);
    return known == kRatings.end() ? AdContentRating::unspecified : known->rating;
}

} // namespace pawkeep
