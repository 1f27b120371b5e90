#include "shell/main.h"
#include "startup/advert_consent.h"
#include "startup/boot_up.h"

namespace pawkeep {

void Main::addBootUp() {
    addChild(BootUp::init());
}

bool Main::consentSettled() const {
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
    return AdvertConsent::exists() && AdvertConsent::instance().selectPersonalisedAdsSupported();
}

void Main::onConsentAcquire(Owner* owner, Callback callback) {
    BootUp::instance().addEventListener(BootUp::CONSENT_ACQUIRE, owner, std::move(callback));
}

} // namespace pawkeep
