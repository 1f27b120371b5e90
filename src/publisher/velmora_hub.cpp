/*
 * Starts the publisher client and holds what its parts share. start() creates the screens, arms
 * the two timers, authenticates and then listens for network, activation and key events.
 * requestValues() gathers key, age, master id and the consented values afresh for each request,
 * and send() passes a report to the web client and traces a failure.
 */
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
#include "runtime/web/web_client.h"

namespace pawkeep {
namespace {

// Milliseconds, as is the period below.
constexpr double kAuthGatePeriod = 6000;
constexpr double kListGatePeriod = 1500;
/// Ahead of the leave dialog's key listener.
constexpr int kKeyPriority = 100;

} // namespace

// The banner and the dispatcher are made here and not in start(), so that VelMora::show() and
// listeners can use them beforehand.
VelMoraHub::VelMoraHub()
    : banner(std::make_unique<PublisherBanner>()), dispatcher(std::make_shared<EventDispatcher>()),
      authTimer_(kAuthGatePeriod), listTimer_(kListGatePeriod) {
    LocVELMORA::INS();
}

// Defined here because the header only declares the classes held by unique_ptr, and destroying
// them needs their full definitions.
VelMoraHub::~VelMoraHub() = default;

// Path expects a base that ends in "/", which is added here to the configured server.
Path VelMoraHub::path() const {
    return Path(runtime().services().get<BuildSettings>().publisherServer + "/");
}

RequestValues VelMoraHub::requestValues() const {
    // Does not create the storage: until something else has, or while reading is refused, the
    // server gets the text "null".
    const bool mayList = storage && publisherConsent().selectPersonalisedAdsSupported();
    return {.key = key,
            .age = age,
            .installedGames = mayList ? storage->istalledGames() : "null",
            .masterId = masterId,
            .deviceId = VelMora::getGUID()};
}

void VelMoraHub::send(const HttpRequest& request, const std::string& what) {
    // `what` is captured by value because the reply may arrive after the caller's string is gone.
    runtime().web().request(this, request, [what](const HttpReply& reply) {
        if (!reply.ok()) {
            log(what + " failed: " + reply.error);
        }
    });
}

void VelMoraHub::log(std::string_view line) {
    VelMora::debugLog("[VelMora] " + std::string(line));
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

// Age, version and alignment are taken over on each call, even when the client already runs; the
// rest happens once, as a second pass would create the screens and register the listeners again.
void VelMoraHub::start() {
    age = publisherConsent().contentRating();
    banner->setVersion(bannerVersionStart);
    banner->setAlign(bannerAlignStart);
    if (started) {
        log("already initiated");
        return;
    }
    log(std::string("version ") + VelMora::VERSION);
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
        // Only the value 1 survives the tick; the -1 set below becomes 0 after 1.5 s.
        if (moreGameListloaded != 1) {
            moreGameListloaded = 0;
        }
    });
    getAuthHnd();
    runtime().addEventListener(Event::NETWORK_CHANGE, this, [] { VelMora::hndNewWork(); });
    // A failing extension is logged and does not stop the start, so the listeners below are still
    // registered.
    try {
        extension::Velmora::init(key);
    } catch (const std::exception& error) {
        log(std::string("ERROR::") + error.what());
    }
    // Set after getAuthHnd(), so it overrides whatever that call left in the field, and before the
    // timer starts.
    moreGameListloaded = -1;
    listTimer_.start();
    runtime().addEventListener(Event::DEACTIVATE, this, [this] { appDeactivatedNow = true; },
                               {.priority = kKeyPriority});
    runtime().addEventListener(Event::ACTIVATE, this, [this] { appDeactivatedNow = false; },
                               {.priority = kKeyPriority});
    runtime().addEventListener(KeyboardEvent::KEY_DOWN, this, &VelMoraHub::onKey,
                               {.priority = kKeyPriority});
}

// The more-games screen takes the back and menu keys before the leave dialog does.
void VelMoraHub::onKey(KeyboardEvent& event) {
    if (event.key() != Key::back && event.key() != Key::menu) {
        return;
    }
    // The back key's default action is prevented even when no screen is open; the menu key keeps
    // its own.
    if (event.key() == Key::back) {
        event.preventDefault();
    }
    // Propagation stops only when hide() reports true. Otherwise the key goes on to listeners of
    // lower priority, such as the leave dialog's.
    if (moreGames->hide()) {
        event.stopImmediatePropagation();
    }
}

} // namespace pawkeep
