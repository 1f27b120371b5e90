/*
 * Keeps what the ad formats share: whether ads may show, when the application last came to the
 * front, and a single wait timer. Because there is one timer, an interstitial's wait and the
 * banner's delayed destruction replace each other.
 */
#include "ads/ad_session.h"

#include "ads/ad_log.h"
#include "runtime/runtime.h"

namespace pawkeep {

AdSession::AdSession(AdsHost& host, EventDispatcher& events)
    : host_(host), events_(events), network_(runtime().services().get<AdNetwork>()) {}

void AdSession::sendTimedOut() {
    send(AdEvents::FAILED_LOAD);
    send(AdEvents::TIMER_ENDED);
}

void AdSession::followActivation() {
    runtime().addEventListener(Event::DEACTIVATE, this, [this] {
        adLog("onDeactivate AdMob");
        showAds_ = false;
        deactivateMode_ = true;
    });
    runtime().addEventListener(Event::EXITING, this, [this] {
        adLog("onExiting AdMob");
        // Does not set `deactivateMode_`, the flag on which an interstitial's wait is extended.
        showAds_ = false;
    });
    runtime().addEventListener(Event::ACTIVATE, this, &AdSession::onActivate);
}

void AdSession::onActivate() {
    adLog("onActivate AdMob");
    timerLastActivate_ = getTimer();
    showAds_ = true;
    deactivateMode_ = false;
    if (wait_ && wait_->running()) {
        // Stopped before the events go out, since a listener may start a new wait, which must
        // survive.
        stopWait();
        sendTimedOut();
    }
    send(AdEvents::ACTIVATE_ON);
}

void AdSession::startWait(double period, int ticks, Callback onTick, Callback onComplete) {
    stopWait();
    wait_ = std::make_shared<Timer>(period, ticks);
    wait_->addEventListener(Timer::TIMER, this, std::move(onTick));
    wait_->addEventListener(Timer::TIMER_COMPLETE, this, std::move(onComplete));
    wait_->start();
}

void AdSession::extendWait() {
    // A count of 0 means no end; adding one to it would give the wait an end.
    if (wait_ && wait_->repeatCount() > 0) {
        wait_->setRepeatCount(wait_->repeatCount() + 1);
    }
}

void AdSession::stopWait() {
    if (wait_) {
        wait_->stop();
        wait_->removeEventListeners(this);
        // This can run inside the timer's own callback, as from `tickWait`, so the timer must
        // outlive the call.
        releaseLater(std::move(wait_));
    }
}

} // namespace pawkeep
