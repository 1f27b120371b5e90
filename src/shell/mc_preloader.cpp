/*
 * Fills a bar over a randomly chosen time and then lets the root go on. The clip's first-frame
 * script stops the root and calls addStage(), progressing() counts frames until the bar is full,
 * and doLoadGame() follows a second later. The frame listener and the interval belong to filling_,
 * so a disown() ends whichever is running.
 */
#include "shell/mc_preloader.h"

#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/time/timer.h"
#include "shell/games_site_service.h"
#include "shell/loading_bar.h"

namespace pawkeep {
namespace {

constexpr int kFewestSeconds = 15;
constexpr int kMostSeconds = 18;
constexpr double kGatePeriod = 1000;

MovieClip* displayRoot() {
    return runtime().stage().find<MovieClip>("root");
}

} // namespace

McPreloader::McPreloader(const ClipArt& art) : MovieClip(art) {
    addFrameScript(1, [this] {
        if (MovieClip* root = displayRoot()) {
            root->stop();
        }
        frameLoaded_ = 0;
        visits_ = 0;
        addStage();
    });
}

void McPreloader::addStage() {
    ++visits_;
    delaycount_ = randomNumber(kFewestSeconds, kMostSeconds);
    actived_ = 1;
    frameLoaded_ = 0;
    clearLoadingProgress(*this);
    // A restart halfway must drop the old listener, or each frame would count twice.
    filling_.disown();
    addEventListener(Event::ENTER_FRAME, &filling_, [this] { progressing(); });
}

void McPreloader::progressing() {
    if (showLoadingProgress(*this, ++frameLoaded_, delaycount_)) {
        filling_.disown();
        intervalWaitLoadGame_ = setInterval(&filling_, kGatePeriod, [this] { doLoadGame(); });
    }
}

void McPreloader::doLoadGame() {
    actived_ = 0;
    clearTimer(intervalWaitLoadGame_);
    if (MovieClip* root = displayRoot()) {
        root->nextFrame();
    }
}

int McPreloader::randomNumber(int low, int high) {
    // For 15 and 18 this draws below 4, so 0 to 3, and gives 15 to 18.
    return runtime().random().below(1 + high - low) + low;
}

void McPreloader::btnLinkHandler() {
    Service::getInstance().openLinkMore();
}

} // namespace pawkeep
