/*
 * Passes consent answers from BootUp and AdvertConsent to the root's ads and to the publisher
 * client. The publisher's questions may come before those objects exist, so they are guarded and
 * fall back to a refusal or a placeholder. consent() and onConsentAcquire() have no such guard and
 * rely on BootUp having been made.
 */
#include "publisher/publisher_consent.h"
#include "runtime/runtime.h"
#include "shell/main.h"
#include "startup/advert_consent.h"
#include "startup/boot_up.h"

namespace pawkeep {
namespace {

/// The advertising-consent object's answer; no before start-up has made that object.
bool allowed(bool (AdvertConsent::*query)() const) {
    // Taking the query as a pointer to member lets one existence test serve several questions. The
    // && stops before instance() is reached when the object has not been made.
    return AdvertConsent::exists() && (AdvertConsent::instance().*query)();
}

/// The advertising-consent object's answers, as the publisher client asks for them.
class RootPublisherConsent : public PublisherConsent {
public:
    bool storageSupported() const override { return allowed(&AdvertConsent::storageSupported); }
    bool createPersonalisedAdsSupported() const override {
        return allowed(&AdvertConsent::createPersonalisedAdsSupported);
    }
    bool selectPersonalisedAdsSupported() const override {
        return allowed(&AdvertConsent::selectPersonalisedAdsSupported);
    }
    bool measureAdPerformanceSupported() const override {
        return allowed(&AdvertConsent::measureAdPerformanceSupported);
    }
    std::optional<std::string> trackingId() const override {
        return AdvertConsent::exists() ? AdvertConsent::instance().getTrackingId() : std::nullopt;
    }
    std::string contentRating() const override {
        // The text "-1" is given as the rating as long as there is no BootUp to ask.
        return BootUp::exists() ? BootUp::instance().getContentRating() : "-1";
    }
    bool interestBased() const override { return BootUp::exists() && BootUp::instance().isIBA(); }
};

} // namespace

void Main::addBootUp() {
    addChild(BootUp::init());
}

bool Main::consentSettled() const {
    // False both before BootUp is made and while it is still initialising, so callers need not
    // tell the two apart.
    return BootUp::exists() && BootUp::instance().isInit();
}

AdConsent Main::consent() const {
    const BootUp& boot = BootUp::instance();
    return {.isInit = boot.isInit(),
            .isIBA = boot.isIBA(),
            .isCoppa = boot.isCoppa(),
            .isCoppaEU = boot.isCoppaEU(),
            .isCoppaWR = boot.isCoppaWR(),
            .isFundingChoice = boot.isFundingChoice(),
            .isSkipFundingChoice = boot.isSkipFundingChoice(),
            .contentRating = boot.getContentRating()};
}

bool Main::selectPersonalisedAdsSupported() const {
    return allowed(&AdvertConsent::selectPersonalisedAdsSupported);
}

void Main::onConsentAcquire(Owner* owner, Callback callback) {
    // This only registers the callback and does not look at isInit(), so a caller that may come
    // after the answer should check the consent state itself.
    BootUp::instance().addEventListener(BootUp::CONSENT_ACQUIRE, owner, std::move(callback));
}

void Main::lendConsentToPublisher() {
    Services& services = runtime().services();
    // A service that is already registered is kept, which also makes a second call harmless.
    if (services.find<PublisherConsent>() == nullptr) {
        services.put<PublisherConsent>(std::make_shared<RootPublisherConsent>());
    }
}

} // namespace pawkeep
