#pragma once

#include "ads/ads_host.h"
#include "localization/localization.h"
#include "runtime/time/timer.h"
#include "shell/leave_ui.h"
#include "startup/startup_host.h"
#include "webgame/game_host.h"
#include "webgame/head_shake.h"

#include <cstdint>

namespace pawkeep {

class AdBreak;
class AdMobAsV3;
class LevelPicker;
class NetworkInfoState;
class NPushNotification;
class RateBoxExample;

/// The application's root: one frame for each screen, and what all screens and games share.
/// Its start-up, its screens, the games and each service have a source file of their own.
class Main : public MovieClip,
             public GameHost,
             public LeaveHost,
             public AdsHost,
             public StartupHost {
public:
    explicit Main(const ClipArt& art);
    ~Main() override;

    int subinitlevelvar() const override { return subinitlevelvar_; }
    Store& sharedObj() override { return sharedObj_; }
    void storeFun1(int petlevels, int petcoins) override;
    LocalizationGAMETITLE& LOC() override { return *LOC_; }
    void removefun() override { leaveGameFor("startpage"); }
    void removefun1() override { leaveGameFor("mainlevelpage"); }
    void btnLinkHandler(Event* event = nullptr) override;
    void activateSound(bool action) override;
    void playSound(const std::string& name) override;
    DisplayObject* btnSound() const override { return find("btnSound"); }

    bool adsSupported() const override;
    void showInterstitialAd(Owner* owner, Callback done) override;
    void showRewardAd(Owner* owner, std::function<void(bool)> done) override;
    void setBannerVisibility(bool visible) override;
    void showPublisherStrip(Sprite& dialog, const PublisherStrip& strip) override;
    void showHouseInterstitial() override;

    AdConsent consent() const override;
    bool selectPersonalisedAdsSupported() const override;
    void onConsentAcquire(Owner* owner, Callback callback) override;

    void hideLoadingBar() override;
    void showLoadingBar() override;
    void setUpAppGroup() override;
    void scanInstalledGames(const std::optional<std::string>& appIds,
                            const std::optional<std::string>& keys) override;
    void reloadInstalledGamesRights() override;
    void makeNetworkWatcher() override;
    std::string installedGamesRights() const override;

    bool preloaderActive() const override { return preloaderActive_; }
    void setPreloaderActive(bool active) override { preloaderActive_ = active; }
    bool velmoraInterstitial() const override { return velmoraInterstitial_; }
    void clearVelmoraInterstitial() override { velmoraInterstitial_ = false; }

    const LeaveUi& leaveui() const { return *leaveui_; }

private:
    void prepareStore();

    // main_startup.cpp
    void startUp();
    /// The root's text table, which also translates the no-network dialog.
    void makeTextTable();
    void keepPreloaderActive();
    void startLoadingBar();
    void writeLoadingTexts();
    void progressing();
    void doLoadGame();

    // main_screens.cpp
    void showStartPage();
    void showMainMenu();
    void showLevelPicker();
    /// A press on the button plays the click and sends the root to the label.
    void pressGoesTo(const char* button, const char* label);
    void pickTile(int tile);

    // main_games.cpp
    void initFun();
    void leaveGameFor(const char* label);
    void showInterMid();

    // main_consent.cpp
    void addBootUp();
    bool consentSettled() const;
    /// Lets the publisher client ask the advertising consent, unless something else answers it.
    void lendConsentToPublisher();

    // main_ads.cpp
    void setUpAds();
    void startFirebase();
    void setUpRating();
    void offerRating();

    // main_publisher.cpp
    void setUpPublisher();
    void startPublisher();
    /// When the network has come back.
    void reconnectPublisher();
    /// False when no list of games is known, so that nothing opens.
    bool velmoraMoreGames();
    /// A More games that can open nothing still answers the finger, as a padlock does.
    void refuseMoreGames(Event* press);
    void orvLeftForStore(Event& event);
    void orvInterstitialsDisplayed(Event& event);
    void orvInterstitialsDismissed(Event& event);
    void orvMoreAppsDismissed(Event& event);
    void velmoraOnActivate();

    Store& sharedObj_;
    int petlevels_ = 0;
    int petcoins_ = 0;
    std::unique_ptr<LocalizationGAMETITLE> LOC_;
    Ref<LeaveUi> leaveui_;

    std::shared_ptr<AdMobAsV3> adMob_;
    std::shared_ptr<AdBreak> adBreak_;
    std::shared_ptr<RateBoxExample> rateBox_;
    std::shared_ptr<NetworkInfoState> networkState_;
    std::shared_ptr<NPushNotification> push_;

    bool preloaderActive_ = false;
    bool velmoraInterstitial_ = false;
    /// The player left for a store page from a publisher view.
    bool velMoraOutClick_ = false;

    HeadShake moreGamesShake_;
    /// The press whose More games was refused last.
    std::uint64_t refusedPress_ = 0;
    Owner startUpWork_;
    std::unique_ptr<Timer> timerPreloaderFirebase_;
    int frameLoaded_ = 0;
    bool interstitialSkip_ = false;

    std::unique_ptr<LevelPicker> picker_;
    Handle<MovieClip> bgClip_;
    int countPlay_ = 0;
    int lev_ = 1;
    int subinitlevelvar_ = 1;
    int interad_ = 0;
};

} // namespace pawkeep
