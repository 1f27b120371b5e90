#pragma once

#include "ads/ads_host.h"
#include "platform/ad_network.h"

namespace pawkeep {

/// Shapes every request after the player's age and consent.
class AdRequestBuilder {
public:
    /// Applies the rating, a child's tag and the test devices to the network's configuration, and
    /// gives the request that goes with it. A rating holds until another one arrives.
    AdRequest build(const AdConsent& consent, AdNetwork& network);

private:
    AdContentRating maxContentRating(const std::string& received);

    std::string contentRating_ = "T";
};

} // namespace pawkeep
