/*
 * The static front of the publisher client: the calls are passed on to the one VelMoraHub that the
 * runtime's services hold. init() has to come before initByEvent(), because starting reads the
 * key, banner version and alignment that it stores. Calls that need parts made on starting test
 * `started` first and do nothing before then.
 */
#include "publisher/velmora.h"

#include "publisher/construct/banner.h"
#include "publisher/more_games_app.h"
#include "publisher/publisher_consent.h"
#include "publisher/utils/storage.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"

namespace pawkeep {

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

// May run before the client is started, but not before init(): the hub creates the installed-games
// storage on demand with the key it holds at that moment.
void VelMora::scanInstalledGames(const std::string& appIds, const std::string& appKeys) {
    if (appIds.empty() || appKeys.empty()) {
        return;
    }
    VelMoraHub& state = hub();
    state.installedGames().retrieveInstalledGamesFromExternalFilesDir(state.key, appIds, appKeys);
}

bool VelMora::showMoreGamesApp(DisplayObject& dsp) {
    return hub().started && hub().showMoreGames(dsp);
}

void VelMora::showInterstitialAds(DisplayObject& dsp, double delayMilSec) {
    if (hub().started) {
        hub().showInterstitial(dsp, delayMilSec);
    }
}

// Needs no test of `started`, because the banner is made in the hub's constructor.
void VelMora::show(const BannerGeometry& geometry, Sprite& parent) {
    hub().banner->show(geometry, parent);
}

bool VelMora::hide() {
    VelMoraHub& state = hub();
    // The more-games screen exists only after the start, so this test also guards against a null
    // pointer.
    if (state.started) {
        state.moreGames->hide();
        state.banner->hide();
    }
    return false;
}

// Gives nothing without consent to measuring, even where a tracking id exists; requestValues()
// relies on this for its reports.
std::optional<std::string> VelMora::getGUID() {
    const PublisherConsent& consent = publisherConsent();
    return consent.measureAdPerformanceSupported() ? consent.trackingId() : std::nullopt;
}

EventDispatcher& VelMora::DISPACHER() {
    return *hub().dispatcher;
}

// Null until the hub has first needed the storage. The hub owns the object.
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

} // namespace pawkeep
