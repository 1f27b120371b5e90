#pragma once

#include "publisher/utils/replies.h"
#include "publisher/utils/requests.h"
#include "runtime/display/sprite.h"
#include "runtime/time/timer.h"

#include <memory>
#include <optional>
#include <string>

namespace pawkeep {

class InterstitialAds;
class MoreGamesApp;
class PublisherBanner;
class StorageInstalledGames;
class VelMoraHub;
struct BannerGeometry;
struct GameInfo;

/// The client of the maker's publisher platform: banner, more-games screen and house interstitial,
/// with their reports. A service without instance; its state lives for one run.
/// The client (capital M); `Velmora` is the banner's placeholder clip, or the device extension.
class VelMora {
public:
    static constexpr const char* MOREAPPS_CLICKED = "moreAppsClicked";
    static constexpr const char* MOREAPPS_DISMISSED = "moreAppsDismissed";
    static constexpr const char* BANNER_CLICKED = "bannerClicked";
    static constexpr const char* INTERSTITIAL_CLICKED = "interstitialClicked";
    static constexpr const char* INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
    static constexpr const char* INTERSTITIAL_DISMISSED = "interstitialDismissed";
    static constexpr const char* VERSION = "3.7";

    /// Keeps the stage container, the per-game key and the banner's version and alignment; sends
    /// nothing.
    static void init(DisplayObject& stg, const std::string& key, int bannerVersionA = 2,
                     int bannerAlignA = 0);
    /// Starts the client, once.
    static void initByEvent();
    static bool inited();
    /// Authenticates again, at most once in 6 s.
    static void hndNewWork();
    /// Package ids and per-game keys of the maker's games, both joined by ",".
    static void scanInstalledGames(const std::string& appIds, const std::string& appKeys);

    /// Opens the more-games screen; false when no list of games is known, and nothing opens.
    static bool showMoreGamesApp(DisplayObject& dsp);
    static void showInterstitialAds(DisplayObject& dsp, double delayMilSec = 100);
    /// Shows the banner in `parent`, from the set fetched the time before.
    static void show(const BannerGeometry& geometry, Sprite& parent);
    /// Closes the more-games screen and takes the banner away.
    static bool hide();

    /// The device id that reports may carry, where measuring is allowed.
    static std::optional<std::string> getGUID();
    static EventDispatcher& DISPACHER();
    static StorageInstalledGames* storageInstalledGames();
    static bool moreGamesEnable();
    static void setMoreGamesEnable(bool enable);
    static bool appDeactivatedNow();
    static DisplayObject* STAGE();
    static void debugLog(std::string_view line);

    /// For the client's own parts.
    static VelMoraHub& hub();
};

/// The state of the client for one run.
class VelMoraHub : public Owner {
public:
    VelMoraHub();
    ~VelMoraHub() override;

    Path path() const;
    RequestValues requestValues() const;
    /// Sends a report whose reply is only traced when it fails.
    void send(const HttpRequest& request, const std::string& what);
    /// Traces a line of the client's own.
    static void log(std::string_view line);
    void dispatch(const char* type);

    void start();
    void getAuthHnd();
    void askForMoreGamesList();
    bool showMoreGames(DisplayObject& dsp);
    void showInterstitial(DisplayObject& dsp, double delay);
    void requestBannerSet();
    StorageInstalledGames& installedGames();

    Handle<DisplayObject> stage;
    std::string key;
    int bannerVersionStart = 2;
    int bannerAlignStart = 0;
    bool started = false;
    std::string age = "-1";
    int getAuthLoaded = 0;
    int moreGameListloaded = -1;
    int masterId = 0;
    bool moreGamesEnable = false;
    std::string moreGamesAppList;
    bool appDeactivatedNow = false;
    std::unique_ptr<StorageInstalledGames> storage;
    std::unique_ptr<MoreGamesApp> moreGames;
    std::unique_ptr<InterstitialAds> interstitial;
    std::unique_ptr<PublisherBanner> banner;
    std::shared_ptr<EventDispatcher> dispatcher;

private:
    void onAuthReply(const HttpReply& reply);
    void applyAuth(const AuthReply& auth);
    void onMoreGamesList(const HttpReply& reply);
    void onMoreGamesClick(const GameInfo& game);
    void onInterstitialClick(const InterstitialGame* game);
    void onKey(KeyboardEvent& event);
    void traceDevice() const;

    Timer authTimer_;
    Timer listTimer_;
};

} // namespace pawkeep
