#pragma once

#include "runtime/callback.h"
#include "runtime/owner.h"

#include <string>

namespace pawkeep {

/// What start-up has learnt of the player's age and consent.
struct AdConsent {
    /// Consent has been settled.
    bool isInit = false;
    /// Interest-based advertising is allowed.
    bool isIBA = false;
    /// The player is a child: under the rule of the USA, of the EU, or of the rest of the world.
    bool isCoppa = false;
    bool isCoppaEU = false;
    bool isCoppaWR = false;
    /// The ad network's own consent form is in use; it is skipped.
    bool isFundingChoice = false;
    bool isSkipFundingChoice = false;
    /// Empty while none is known.
    std::string contentRating;
};

/// What advertising, the rating prompt and push notifications need of the root.
class AdsHost {
public:
    virtual ~AdsHost() = default;

    /// While it is set, a loss of focus is expected and brings no resume screen.
    virtual bool preloaderActive() const = 0;
    virtual void setPreloaderActive(bool active) = 0;
    /// Pauses (false) or resumes (true) all sound.
    virtual void activateSound(bool action) = 0;

    virtual AdConsent consent() const = 0;
    virtual bool selectPersonalisedAdsSupported() const = 0;
    /// Calls back at "CONSENT_ACQUIRE", which comes once.
    virtual void onConsentAcquire(Owner* owner, Callback callback) = 0;
};

} // namespace pawkeep
