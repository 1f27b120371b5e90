#include "shell/main.h"

namespace pawkeep {

void Main::addBootUp() {
    setTimeout(this, 0, [this] { writeLoadingTexts(); });
}

bool Main::consentSettled() const {
    return true;
}

// While nobody has been asked, the player counts as a child everywhere.
AdConsent Main::consent() const {
    return {.isInit = consentSettled(), .isCoppa = true, .isCoppaEU = true, .isCoppaWR = true};
}

bool Main::selectPersonalisedAdsSupported() const {
    return false;
}

void Main::onConsentAcquire(Owner* owner, Callback callback) {
    setTimeout(owner, 0, std::move(callback));
}

} // namespace pawkeep
