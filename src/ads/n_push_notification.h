#pragma once

#include "ads/ads_host.h"
#include "platform/push_service.h"

namespace pawkeep {

/// Sets push notifications up, once consent is settled. A received notification's "market_url" is
/// opened in the browser, if it is a web or market address.
class NPushNotification : public Owner {
public:
    explicit NPushNotification(AdsHost& rootMc);

    /// Asks the player if need be, and registers the device. Offline, or without consent to
    /// personalised advertising, push stays off for the whole run.
    void askAuthorisation();

private:
    void evaluateAuthorisation();
    void registerDevice();
    void settle(const std::string& line);

    AdsHost& rootMc_;
    PushService& service_;
};

} // namespace pawkeep
