#include "ads/ad_mob_as_v3.h"
#include "ads/network_info_state.h"
#include "publisher/utils/storage.h"
#include "publisher/velmora.h"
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

void Main::hideLoadingBar() {
    child("bar_content").setVisible(false);
}

void Main::showLoadingBar() {
    child("bar_content").setVisible(true);
    writeLoadingTexts();
}

void Main::makeNetworkWatcher() {
    networkState_ = std::make_shared<NetworkInfoState>(*adMob_, [this] { reconnectPublisher(); });
}

void Main::setUpAppGroup() {
    AppGroup::init();
}

void Main::scanInstalledGames(const std::optional<std::string>& appIds,
                              const std::optional<std::string>& keys) {
    VelMora::scanInstalledGames(appIds.value_or(""), keys.value_or(""));
}

void Main::reloadInstalledGamesRights() {
    if (StorageInstalledGames* games = VelMora::storageInstalledGames()) {
        games->loadStorageRights();
    }
}

std::string Main::installedGamesRights() const {
    const StorageInstalledGames* games = VelMora::storageInstalledGames();
    if (games == nullptr) {
        return "none";
    }
    return std::string("write ") + (games->enabledWrite() ? "yes" : "no") + ", read " +
           (games->enabledRead() ? "yes" : "no");
}

} // namespace pawkeep
