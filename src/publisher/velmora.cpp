#include "publisher/velmora.h"

#include "platform/build_settings.h"
#include "publisher/construct/banner.h"
#include "publisher/extension/velmora.h"
#include "publisher/interstitial_ads.h"
#include "publisher/localization/loc_velmora.h"
#include "publisher/more_games_app.h"
#include "publisher/publisher_consent.h"
#include "publisher/utils/storage.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"
#include "runtime/web/web_client.h"

namespace pawkeep {
namespace {

constexpr double kAuthGatePeriod = 6000;
constexpr double kListGatePeriod = 1500;
/// Ahead of the leave dialog's key listener.
constexpr int kKeyPriority = 100;

void hubLog(std::string_view line) {
    VelMora::debugLog("[VelMora] " + std::string(line));
}

} // namespace

void VelMora::init(DisplayObject& stg, const std::string& key, int bannerVersionA,
                   int bannerAlignA) {
    VelMoraHub& state = hub();
    state.stage = stg;
    state.key = key;
    state.bannerVersionStart = bannerVersionA;
    state.bannerAlignStart = bannerAlignA;
}

void VelMora::initByEvent() {
    if (!hub().started) {
        hub().start();
    }
}

bool VelMora::inited() {
    return hub().started;
}

void VelMora::hndNewWork() {
    if (hub().started) {
        hub().getAuthHnd();
    }
}

void VelMora::scanInstalledGames(const std::string& appIds, const std::string& appKeys) {
    if (appIds.empty() || appKeys.empty()) {
        return;
    }
    VelMoraHub& state = hub();
    state.installedGames().retrieveInstalledGamesFromExternalFilesDir(state.key, appIds, appKeys);
}

void VelMora::showMoreGamesApp(DisplayObject& dsp) {
    if (hub().started) {
        hub().showMoreGames(dsp);
    }
}

void VelMora::showInterstitialAds(DisplayObject& dsp, double delayMilSec) {
    if (hub().started) {
        hub().showInterstitial(dsp, delayMilSec);
    }
}

void VelMora::show(const BannerGeometry& geometry, Sprite& parent) {
    hub().banner->show(geometry, parent);
}

bool VelMora::hide() {
    VelMoraHub& state = hub();
    if (state.started) {
        state.moreGames->hide();
        state.banner->hide();
    }
    return false;
}

std::optional<std::string> VelMora::getGUID() {
    const PublisherConsent& consent = publisherConsent();
    return consent.measureAdPerformanceSupported() ? consent.trackingId() : std::nullopt;
}

EventDispatcher& VelMora::DISPACHER() {
    return *hub().dispatcher;
}

StorageInstalledGames* VelMora::storageInstalledGames() {
    return hub().storage.get();
}

bool VelMora::moreGamesEnable() {
    return hub().moreGamesEnable;
}

void VelMora::setMoreGamesEnable(bool enable) {
    hub().moreGamesEnable = enable;
}

bool VelMora::appDeactivatedNow() {
    return hub().appDeactivatedNow;
}

DisplayObject* VelMora::STAGE() {
    return hub().stage.get();
}

void VelMora::debugLog(std::string_view line) {
    trace("[VELMORA] " + std::string(line));
}

VelMoraHub& VelMora::hub() {
    return runtime().services().obtain<VelMoraHub>();
}

VelMoraHub::VelMoraHub()
    : banner(std::make_unique<PublisherBanner>()), dispatcher(std::make_shared<EventDispatcher>()),
      authTimer_(kAuthGatePeriod), listTimer_(kListGatePeriod) {
    LocVELMORA::INS();
}

VelMoraHub::~VelMoraHub() = default;

Path VelMoraHub::path() const {
    return Path(runtime().services().get<BuildSettings>().publisherServer + "/");
}

RequestValues VelMoraHub::requestValues() const {
    const bool mayList = storage && publisherConsent().selectPersonalisedAdsSupported();
    return {.key = key,
            .age = age,
            .installedGames = mayList ? storage->istalledGames() : "null",
            .masterId = masterId,
            .deviceId = VelMora::getGUID()};
}

void VelMoraHub::send(const HttpRequest& request, const std::string& what) {
    runtime().web().request(this, request, [what](const HttpReply& reply) {
        if (!reply.ok()) {
            hubLog(what + " failed: " + reply.error);
        }
    });
}

void VelMoraHub::dispatch(const char* type) {
    dispatcher->dispatchEvent(type);
}

StorageInstalledGames& VelMoraHub::installedGames() {
    if (!storage) {
        storage = std::make_unique<StorageInstalledGames>(key);
    }
    return *storage;
}

void VelMoraHub::start() {
    age = publisherConsent().contentRating();
    banner->setVersion(bannerVersionStart);
    banner->setAlign(bannerAlignStart);
    if (started) {
        hubLog("already initiated");
        return;
    }
    hubLog(std::string("version ") + VelMora::VERSION);
    started = true;
    interstitial = std::make_unique<InterstitialAds>(
        key, [this](const InterstitialGame* game) { onInterstitialClick(game); });
    moreGames = std::make_unique<MoreGamesApp>(
        key, [this](const GameInfo& game) { onMoreGamesClick(game); });
    authTimer_.addEventListener(Timer::TIMER, this, [this] {
        authTimer_.reset();
        getAuthLoaded = 0;
    });
    listTimer_.addEventListener(Timer::TIMER, this, [this] {
        listTimer_.reset();
        if (moreGameListloaded != 1) {
            moreGameListloaded = 0;
        }
    });
    getAuthHnd();
    runtime().addEventListener(Event::NETWORK_CHANGE, this, [] { VelMora::hndNewWork(); });
    try {
        extension::Velmora::init(key);
    } catch (const std::exception& error) {
        hubLog(std::string("ERROR::") + error.what());
    }
    moreGameListloaded = -1;
    listTimer_.start();
    runtime().addEventListener(Event::DEACTIVATE, this, [this] { appDeactivatedNow = true; },
                               {.priority = kKeyPriority});
    runtime().addEventListener(Event::ACTIVATE, this, [this] { appDeactivatedNow = false; },
                               {.priority = kKeyPriority});
    runtime().addEventListener(KeyboardEvent::KEY_DOWN, this, &VelMoraHub::onKey,
                               {.priority = kKeyPriority});
}

void VelMoraHub::getAuthHnd() {
    if (getAuthLoaded != 0) {
        return;
    }
    installedGames();
    getAuthLoaded = -1;
    authTimer_.start();
    const bool install = Data::settleDeviceRecord();
    traceDevice();
    runtime().web().request(this, authRequest(path(), requestValues(), install),
                            [this](const HttpReply& reply) { onAuthReply(reply); });
}

// Identifiers go to the trace only masked.
void VelMoraHub::traceDevice() const {
    const PublisherConsent& consent = publisherConsent();
    hubLog("advertising id: " + masked(consent.trackingId().value_or("")));
    try {
        hubLog("device unique id: " + masked(extension::Velmora::service().uniqueId()));
    } catch (const std::exception& error) {
        hubLog(std::string("no device unique id: ") + error.what());
    }
    if (consent.storageSupported()) {
        const auto stored = Data::load("UDID");
        hubLog("stored device: " + masked(stored && *stored ? **stored : ""));
    }
    hubLog(std::string("interest-based: ") + (consent.interestBased() ? "true" : "false"));
}

void VelMoraHub::onAuthReply(const HttpReply& reply) {
    if (!reply.ok()) {
        hubLog("authentication failed: " + reply.error);
        return;
    }
    if (getAuthLoaded == 1) {
        return;
    }
    getAuthLoaded = 1;
    const std::optional<AuthReply> auth = readAuthReply(reply.body);
    if (!auth) {
        hubLog("the authentication reply is not JSON");
        return;
    }
    applyAuth(*auth);
}

void VelMoraHub::applyAuth(const AuthReply& auth) {
    masterId = auth.masterId;
    if (!auth.success) {
        hubLog("Cant't load the VelMora API. Put a correct game key.");
        return;
    }
    banner->makeBackgrounds(auth.imageH, auth.imageV);
    if (auth.banners) {
        banner->setWaitingSet(*auth.banners);
    }
    moreGameListloaded = 1;
    if (auth.moreapps) {
        moreGames->newGamesListFromServer(*auth.moreapps);
    }
    if (auth.hasInterstitials) {
        interstitial->newGamesListFromServer(auth.interstitials, true);
    }
    if (auth.moreapps) {
        moreGamesEnable = !auth.moreapps->games.empty();
        if (moreGamesEnable) {
            moreGamesAppList = impressionListOf(*auth.moreapps);
        } else {
            moreGames->hide();
        }
    }
    if (auth.bannerVersion) {
        banner->setVersion(*auth.bannerVersion);
    }
    if (auth.bannerAlign) {
        banner->setAlign(*auth.bannerAlign);
    }
}

void VelMoraHub::askForMoreGamesList() {
    moreGameListloaded = -1;
    listTimer_.start();
    runtime().web().request(this, moreAppsListRequest(path(), requestValues()),
                            [this](const HttpReply& reply) { onMoreGamesList(reply); });
}

void VelMoraHub::onMoreGamesList(const HttpReply& reply) {
    if (!reply.ok()) {
        hubLog("the more-games list failed: " + reply.error);
        return;
    }
    moreGameListloaded = 1;
    const std::optional<MoreGamesList> list = readMoreGamesList(reply.body);
    if (!list) {
        VelMora::debugLog("VelMora.getMoreApps: " + reply.body.substr(0, 200));
        return;
    }
    moreGamesAppList = impressionListOf(*list);
    moreGames->newGamesListFromServer(*list);
}

void VelMoraHub::showMoreGames(DisplayObject& dsp) {
    if (moreGameListloaded == 0) {
        askForMoreGamesList();
    }
    if (!moreGamesEnable) {
        return;
    }
    moreGames->show(dsp);
    send(moreAppsImpressionRequest(path(), requestValues(), moreGamesAppList),
         "the more-games impression");
}

void VelMoraHub::showInterstitial(DisplayObject& dsp, double delay) {
    interstitial->show(dsp, delay);
    const Interstitials* data = interstitial->data();
    if (data == nullptr) {
        return;
    }
    dispatch(VelMora::INTERSTITIAL_DISPLAYED);
    if (data->games.empty()) {
        return;
    }
    runtime().web().request(
        this, interstitialImpressionRequest(path(), requestValues(), data->games.front()),
        [this](const HttpReply& reply) {
            if (!reply.ok()) {
                hubLog("the interstitial impression failed: " + reply.error);
                return;
            }
            const std::optional<ImpressionReply> impression = readImpressionReply(reply.body);
            if (impression && impression->ok && impression->hasInterstitials) {
                interstitial->newGamesListFromServer(impression->interstitials, false);
            }
        });
}

void VelMoraHub::requestBannerSet() {
    if (!started) {
        return;
    }
    runtime().web().request(
        this, bannerSetRequest(path(), requestValues()), [this](const HttpReply& reply) {
            if (!reply.ok()) {
                hubLog("the banner set failed: " + reply.error);
                return;
            }
            const std::optional<BannerSet> set = readBannerSet(reply.body);
            if (!set) {
                VelMora::debugLog("VelMora.getCampaign: " + reply.body.substr(0, 200));
                return;
            }
            banner->setWaitingSet(*set);
        });
}

void VelMoraHub::onMoreGamesClick(const GameInfo& game) {
    dispatch(VelMora::MOREAPPS_CLICKED);
    runtime().system().openLink(game.record.marketUrl);
    send(moreAppsClickRequest(path(), requestValues(), game.record), "the more-games click");
}

void VelMoraHub::onInterstitialClick(const InterstitialGame* game) {
    dispatch(VelMora::INTERSTITIAL_CLICKED);
    if (game == nullptr) {
        return;
    }
    runtime().system().openLink(game->marketUrl);
    send(interstitialClickRequest(path(), requestValues(), *game), "the interstitial click");
}

// The more-games screen takes the back and menu keys before the leave dialog does.
void VelMoraHub::onKey(KeyboardEvent& event) {
    if (event.key() != Key::back && event.key() != Key::menu) {
        return;
    }
    if (event.key() == Key::back) {
        event.preventDefault();
    }
    if (moreGames->hide()) {
        event.stopImmediatePropagation();
    }
}

} // namespace pawkeep
