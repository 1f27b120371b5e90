/*
 * Loads an ad and plays it as a card with a filling bar. show uses up the loaded ad, open starts
 * the bar and a timer, and finish runs when the time is up. A rewarded ad reports its reward in
 * finish, before "collect" is tapped; the tap only reports the dismissal.
 */
#include "standin/sample_full_screen_ad.h"

#include "runtime/time/timer.h"

#include <cmath>
#include <utility>

namespace pawkeep::standin {

void SampleFullScreenAd::load(const AdRequest& request) {
    loading_.disown();
    network_.fetch(&loading_, unit_, request, [this](auto error) {
        if (!error) {
            loaded_ = true;
            events_.loaded();
        } else if (rewarded_) {
            events_.error(*error);
        }
    });
}

void SampleFullScreenAd::show() {
    // The exchange happens during the call itself, so isLoaded() is false at once and a second
    // show without a new load ends in kNotReady.
    setTimeout(this, 0, [this, wasLoaded = std::exchange(loaded_, false)] {
        if (!wasLoaded) {
            events_.failedToShow(SampleAdNetwork::kNotReady);
        } else if (network_.faults().showFails) {
            events_.failedToShow(SampleAdNetwork::kInternalError);
        } else {
            open();
        }
    });
}

void SampleFullScreenAd::open() {
    MovieClip& card = screen_.open(rewarded_ ? "SampleRewardedAd" : "SampleInterstitialAd");
    MovieClip& scene = card.child("scene");
    // Frames count from 1: with 3 scenes, a count of 4 gives 4 % 3 + 1 = 2.
    scene.gotoAndStop(network_.countShowing() % scene.totalFrames() + 1);
    if (rewarded_) {
        closeOnTap("close");
    }

    const double length =
        rewarded_ ? SampleAdNetwork::kRewardTime : SampleAdNetwork::kInterstitialTime;
    card.addEventListener(Event::ENTER_FRAME, &playing_, [this, length, start = getTimer()] {
        fillBar((getTimer() - start) / length);
    });
    setTimeout(&playing_, length, [this] { finish(); });
    events_.shown();
}

void SampleFullScreenAd::fillBar(double share) {
    MovieClip& bar = screen_.clip()->child("bar");
    // Rounds up: 0.31 of 50 frames is 15.5, so frame 16.
    bar.gotoAndStop(static_cast<int>(std::ceil(share * bar.totalFrames())));
}

void SampleFullScreenAd::finish() {
    playing_.disown();
    // The last frame event may have come before the time was up, so the bar is filled here.
    fillBar(1);
    screen_.clip()->gotoAndStop("finished");
    closeOnTap(rewarded_ ? "collect" : "close");
    if (rewarded_) {
        events_.rewardEarned(1, "gift");
    }
}

void SampleFullScreenAd::closeOnTap(std::string_view button) {
    screen_.closeOnTap(button, [this] {
        playing_.disown();
        events_.dismissed();
    });
}

} // namespace pawkeep::standin
