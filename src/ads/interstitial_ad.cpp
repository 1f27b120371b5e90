/*
 * Loads interstitials, shows them, and reports each outcome as an event. `load` either only
 * fetches one or also waits on the session's timer, whose ticks call `show` once the ad has come.
 * `show` presents at once, or first counts frames behind the loading screen and decides when the
 * bar is full. `interstialShowedUp_` limits loads, and both automatic loads and showings raise it.
 * Curtain changes and timer stops come before most events, because a listener may ask for another
 * ad from inside the event.
 */
#include "ads/interstitial_ad.h"

#include "ads/ad_log.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"

namespace pawkeep {
namespace {

constexpr int kLoadingFrames = 3 * Stage::kFrameRate;
constexpr double kWaitTick = 1000;
constexpr double kWaitWhenReady = 3000;
constexpr const char* kNotReady =
    "interstitial not ready or loadinterstitial was set autodisplay to true";

} // namespace

void InterstitialAd::setUp() {
    adLog("initialisedHandler() called [interstitial support] : ", isSupported(), " id: ", unit_);
    if (!isSupported()) {
        return;
    }
    ad_ = session_.network().createAd(AdFormat::interstitial);
    ad_->setUnitId(unit_);
    ad_->listen({.loaded = [] { adLog("Interstitial Received"); },
                 .shown = [this] { onShown(); },
                 .failedToShow = [this](int code) { onFailedToShow(code); },
                 .dismissed = [this] { onDismissed(); }});
    // Passes the preload flag, since a load without it is dropped while ads may not show.
    if (preload_) {
        adLog("preloading interstitial");
        load(false, 0, true);
    }
}

bool InterstitialAd::isReady() const {
    // In the background this is false even when an ad is loaded.
    if (!session_.showAds()) {
        return false;
    }
    adLog(isLoaded() ? "pending interstitial ready!" : "pending interstitial not ready!");
    return isLoaded();
}

FullScreenAd& InterstitialAd::existingAd() const {
    // Throws instead of using a null ad. `request` and `countLoadingFrame` catch this and turn it
    // into a "FAILED_LOAD".
    if (!ad_) {
        throw std::runtime_error("the ad network is not initialised");
    }
    return *ad_;
}

void InterstitialAd::load(bool autoDisplay, int maxDelaySecond, bool preload) {
    // The order of the cases matters. A request dropped in the background is only logged and sends
    // no event, while the cap refuses preloads too, with "FAILED_LOAD".
    if (!session_.showAds() && !preload) {
        adLog("show ads false");
    } else if (!isSupported()) {
        adLog("Interstitials Ad not supported");
        session_.send(AdEvents::FAILED_LOAD);
    } else if (interstialShowedUp_ >= interstialShowedUpMax) {
        adLog("reached Maximum Interstitial Limit");
        session_.send(AdEvents::FAILED_LOAD);
    } else if (autoDisplay) {
        // Counts only a load that could be started.
        if (request({})) {
            ++interstialShowedUp_;
        }
    } else if (preload) {
        loadAhead();
    } else {
        loadAndWait(maxDelaySecond);
    }
}

/// False, after "FAILED_LOAD", when the load could not be started.
bool InterstitialAd::request(std::string_view errorLine) {
    // Building the request is inside the `try` as well, so a failure there is reported in the same
    // way as one from the load.
    try {
        existingAd().load(session_.buildAdRequest());
        return true;
    } catch (const std::exception& error) {
        if (!errorLine.empty()) {
            adLog(errorLine, error.what());
        }
        session_.send(AdEvents::FAILED_LOAD);
        return false;
    }
}

void InterstitialAd::loadAhead() {
    if (isReady()) {
        adLog("preloading ad load interstitial already ready");
    } else if (request("error preloading ad load interstitial , error : ")) {
        adLog("preloading ad load interstitial");
    }
}

void InterstitialAd::loadAndWait(int maxDelaySecond) {
    session_.stopWait();
    if (isReady()) {
        adLog("interstitial ready");
        // One tick after three seconds for an ad that is already there. Otherwise the wait looks
        // once a second: a `maxDelaySecond` of 5 gives up after five ticks, and 0 keeps looking
        // without end.
        startWait(kWaitWhenReady, 1);
    } else if (request("error to load interstitial, error : ")) {
        adLog("load interstitial");
        startWait(kWaitTick, maxDelaySecond);
    }
}

void InterstitialAd::startWait(double period, int ticks) {
    const auto giveUp = [this] {
        session_.sendTimedOut();
        adLog("Timer interstitial ended");
    };
    session_.startWait(
        period, ticks, [this] { tickWait(); }, giveUp);
}

void InterstitialAd::tickWait() {
    if (isLoaded() && session_.showAds()) {
        // Stopped before `show`, which may send "FAILED_LOAD": a wait started by a listener would
        // otherwise be stopped here. `show` still applies the delay after an activation and can
        // refuse.
        session_.stopWait();
        show(false);
        adLog("timer interstitial stopped");
    } else if (!session_.showAds() && session_.deactivateMode()) {
        adLog("timer is extended");
        session_.extendWait();
    } else {
        adLog("timer interstitial not ready");
    }
}

void InterstitialAd::show(bool displayLoadMc) {
    // Returns without an event, so a caller who waits for one must check `showAds` first.
    if (!session_.showAds()) {
        return;
    }
    if (!isSupported()) {
        adLog("Interstitials not supported");
        session_.send(AdEvents::FAILED_LOAD);
        return;
    }
    adLog("pending interstitial showed!");
    // The banner goes even if the interstitial is then refused.
    banner_.destroy();
    if (displayLoadMc) {
        curtain_.showLoading();
        framesCounted_ = 0;
        // A second request starts the count again rather than counting each frame twice.
        counting_.disown();
        runtime().stage().addEventListener(Event::ENTER_FRAME, &counting_,
                                           [this] { countLoadingFrame(); });
    } else if (isLoaded() && session_.mayShow()) {
        present();
    } else {
        adLog(kNotReady);
        session_.send(AdEvents::FAILED_LOAD);
    }
}

void InterstitialAd::countLoadingFrame() {
    try {
        if (advanceLoading()) {
            endLoading();
        }
    } catch (const std::exception&) {
        // Ends the counting, or the same error would come back on the next frame.
        counting_.disown();
        adLog("showLoadingCallBack error");
        refuseAfterLoading();
    }
}

/// True once the bar is full. Frames spent in the background do not count.
bool InterstitialAd::advanceLoading() {
    // At 30 frames a second, for example, the bar needs 90 counted frames: 45 give a progress of
    // 0.5, and it stays there during a deactivation.
    if (!session_.deactivateMode()) {
        ++framesCounted_;
    }
    const double progress = static_cast<double>(framesCounted_) / kLoadingFrames;
    curtain_.setProgress(progress);
    adLog("percentage : ", progress);
    return framesCounted_ >= kLoadingFrames;
}

void InterstitialAd::endLoading() {
    counting_.disown();
    // More than a log line: before the network is initialised `existingAd` throws here, and
    // `countLoadingFrame` turns that into a refusal.
    adLog("ready to display interstitial ads : ", existingAd().isLoaded(), " ", session_.showAds(),
          " ", static_cast<long long>(session_.sinceActivation()));
    if (isLoaded() && session_.mayShow()) {
        adLog("show interstitial now");
        // Set before the ad takes the focus, so that the loss of it brings no resume screen.
        session_.host().setPreloaderActive(true);
        present();
    } else {
        refuseAfterLoading();
    }
}

void InterstitialAd::present() {
    // Needs a loaded ad, which both callers check. The showing is counted when it is asked for, so
    // one that later fails to show still uses up the cap.
    ad_->show();
    ++interstialShowedUp_;
}

void InterstitialAd::refuseAfterLoading() {
    adLog(kNotReady);
    // First, so that a listener who asks again at once keeps the new loading screen.
    curtain_.fadeLoading();
    session_.sendTimedOut();
}

void InterstitialAd::onShown() {
    adLog("Interstitial Opened");
    session_.send(AdEvents::SCREEN_PRESENTED);
    curtain_.cover();
}

void InterstitialAd::onDismissed() {
    adLog("Interstitial Closed.");
    // Comes before the event: if a listener asks for a new loading screen, `showLoading` cancels
    // this lift. The other way round, the lift would fade the new screen.
    curtain_.lift();
    session_.send(AdEvents::SCREEN_DISMISSED);
    if (preload_) {
        // The dismissal may arrive before the activation, and `isReady` would then deny an ad that
        // is loaded.
        session_.allowAds();
        adLog("preloading next interstitial");
        // At the cap this sends "FAILED_LOAD". It follows "SCREEN_DISMISSED", at which an
        // `AdBreak` has already stopped listening.
        load(false, 0, true);
    }
}

void InterstitialAd::onFailedToShow(int code) {
    adLog("ERROR receiving Interstitial Ad, error code: '", code, "'");
    // Removed at once, without a fade, and before the event, so that a loading screen put up by a
    // listener stays.
    curtain_.removeLoading();
    session_.send(AdEvents::FAILED_LOAD);
}

} // namespace pawkeep
