/*
 * Imitates an ad network with timers: initialising, creating a banner view and loading all answer
 * through a callback later, not within the call. setUp() must come before initialise(), which
 * throws otherwise. The advertisements it creates hold a reference to it and can load through
 * fetch().
 */
#include "standin/sample_ad_network.h"

#include "runtime/runtime.h"
#include "runtime/time/timer.h"
#include "runtime/web/web_client.h"
#include "standin/sample_banner.h"
#include "standin/sample_full_screen_ad.h"

namespace pawkeep::standin {

void SampleAdNetwork::initialise(Callback onInitialised) {
    if (!setUp_) {
        throw std::logic_error("the ad network has not been set up");
    }
    setTimeout(this, kInitialiseDelay, std::move(onInitialised));
}

bool SampleAdNetwork::supports(AdFormat format) const {
    return supported_ && !faults_.unsupportedFormats.contains(format);
}

std::unique_ptr<FullScreenAd> SampleAdNetwork::createAd(AdFormat format) {
    return std::make_unique<SampleFullScreenAd>(*this, format);
}

void SampleAdNetwork::createBannerView(std::function<void(std::unique_ptr<BannerView>)> onCreated) {
    setTimeout(this, 0, [this, onCreated = std::move(onCreated)] {
        onCreated(std::make_unique<SampleBanner>(*this));
    });
}

void SampleAdNetwork::fetch(const Owner* owner, const std::string& unit, const AdRequest& request,
                            std::function<void(std::optional<ErrorCode>)> onAnswer) {
    // Thrown straight at the caller, before the request is recorded, so loads() does not show it
    // and onAnswer is not called.
    if (faults_.loadThrows) {
        throw std::runtime_error("the request was refused");
    }
    loads_.push_back({unit, request, configuration_});
    // loadError() runs when the delay is over, so a fault or a lost connection that arises while
    // waiting still decides the answer.
    setTimeout(owner, kLoadDelay,
               [this, unit, onAnswer = std::move(onAnswer)] { onAnswer(loadError(unit)); });
}

std::optional<SampleAdNetwork::ErrorCode>
SampleAdNetwork::loadError(const std::string& unit) const {
    // Checked first, so being offline is reported as a network error even for an empty unit.
    if (!runtime().web().reachable()) {
        return kNetworkError;
    }
    if (faults_.loadFails || unit.empty()) {
        return kNoFill;
    }
    return std::nullopt;
}

} // namespace pawkeep::standin
