/*
 * Brings the shell up and keeps the root stopped until the game may begin. startUp() prepares
 * texts, ads, publisher and rating, then starts the bar. From there ENTER_FRAME drives
 * progressing(), which fills the bar once consent is settled and then hands over to doLoadGame(),
 * tried once a second until it can call play(). The timeout and that interval both belong to
 * startUpWork_, so one disown() ends them together.
 */
#include "nnetwork/n_network.h"
#include "publisher/localization/loc_velmora.h"
#include "shell/loading_bar.h"
#include "shell/main.h"

namespace pawkeep {
namespace {

constexpr int kLoadingSeconds = 5;
constexpr double kGatePeriod = 1000;
constexpr double kKeepAlivePeriod = 100;
constexpr int kKeepAliveTicks = 100;

/// The game's shared table and the publisher's take up the language that the root's has stored,
/// and write again all that they have written.
void followChosenLanguage() {
    const Services& services = runtime().services();
    // Either table may be absent, and is then passed over.
    if (auto* shared = services.find<LocalizationGAMETITLE>()) {
        shared->loadCookiesOrUseOSlangOrSetDefault();
    }
    if (auto* publisher = services.find<LocVELMORA>()) {
        publisher->loadCookiesOrUseOSlangOrSetDefault();
    }
}

} // namespace

void Main::startUp() {
    stop();
    addBootUp();
    subinitlevelvar_ = 1;
    makeTextTable();
    setUpAds();
    keepPreloaderActive();
    setUpPublisher();
    setUpRating();
    // Kept from an earlier run, as the text table is, so starting up again makes no second one.
    if (!leaveui_) {
        leaveui_ = make<LeaveUi>(*this);
    }
    startLoadingBar();
}

void Main::makeTextTable() {
    if (LOC_) {
        return;
    }
    LOC_ = std::make_unique<LocalizationGAMETITLE>();
    // Every text on the screen speaks the language that the player chose last.
    LOC_->changeLangEvent = followChosenLanguage;
    runtime().services().put<TranslateClass>(std::make_shared<TextTableTranslator>(*LOC_));
}

// The system may ask the player things during the first ten seconds.
void Main::keepPreloaderActive() {
    preloaderActive_ = true;
    // 100 ticks, 100 ms apart, make up the ten seconds.
    timerPreloaderFirebase_ = std::make_unique<Timer>(kKeepAlivePeriod, kKeepAliveTicks);
    timerPreloaderFirebase_->addEventListener(Timer::TIMER, this,
                                              [this] { preloaderActive_ = true; });
    timerPreloaderFirebase_->addEventListener(Timer::TIMER_COMPLETE, this,
                                              [this] { preloaderActive_ = false; });
    timerPreloaderFirebase_->start();
}

void Main::startLoadingBar() {
    // Drops timers left from an earlier start, since an old timeout could set interstitialSkip_
    // too soon.
    startUpWork_.disown();
    frameLoaded_ = 0;
    interstitialSkip_ = false;
    setTimeout(&startUpWork_, kLoadingSeconds * 1000, [this] { interstitialSkip_ = true; });
    addEventListener(Event::ENTER_FRAME, this, &Main::progressing);

    MovieClip& bar = child("bar_content");
    writeLoadingTexts();
    // This must follow writeLoadingTexts(), which leaves the bar on frame 1, while "wait2" is
    // looked up on frame 2.
    bar.gotoAndStop(2);
    LOC().lcTxt(bar.child<TextField>("wait2"), TextKeys::IDS_TR_PLEASE_WAIT, 1);
}

void Main::hideLoadingBar() {
    child("bar_content").setVisible(false);
}

void Main::showLoadingBar() {
    child("bar_content").setVisible(true);
    writeLoadingTexts();
}

void Main::writeLoadingTexts() {
    MovieClip& bar = child("bar_content");
    bar.gotoAndStop(1);
    clearLoadingProgress(bar);
    LOC().lcTxt(bar.child<TextField>("loading"), TextKeys::IDS_TR_LOADING, 1, CaseMode::caseUp);
    LOC().lcTxt(bar.child<TextField>("wait"), TextKeys::IDS_TR_PLEASE_WAIT, 1);
}

void Main::progressing() {
    // No frame counts while consent is open, so the bar stands still, but the five-second timeout
    // runs on.
    if (!consentSettled()) {
        return;
    }
    startPublisher();
    if (showLoadingProgress(child("bar_content"), ++frameLoaded_, kLoadingSeconds)) {
        // Without this, each further frame would set one more interval.
        removeEventListener(Event::ENTER_FRAME, this, &Main::progressing);
        setInterval(&startUpWork_, kGatePeriod, [this] { doLoadGame(); });
    }
}

void Main::doLoadGame() {
    // A failed try changes nothing, and the interval tries again a second later.
    if (interstitialSkip_ && !leaveui_->resumeOn() && !leaveui_->backgroundMode()) {
        preloaderActive_ = false;
        // Ends the interval, which would otherwise call play() every second.
        startUpWork_.disown();
        play();
    }
}

} // namespace pawkeep
