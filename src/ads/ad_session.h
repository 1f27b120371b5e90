#pragma once

#include "ads/ad_events.h"
#include "ads/ad_request_builder.h"
#include "runtime/time/timer.h"

namespace pawkeep {

/// What the wrapper's formats share: the network, the requests, the focus and the one wait timer.
class AdSession : public Owner {
public:
    /// Milliseconds after a return to the foreground in which nothing full-screen is shown.
    static constexpr double ACTIVATE_TIME_DELAY = 2000;

    /// `events` is where the wrapper's events are sent.
    AdSession(AdsHost& host, EventDispatcher& events);

    AdsHost& host() const { return host_; }
    AdNetwork& network() const { return network_; }
    void send(const char* type) { events_.dispatchEvent(type); }
    /// "FAILED_LOAD", then "TIMER_ENDED".
    void sendTimedOut();

    AdRequest buildAdRequest() { return requests_.build(host_.consent(), network_); }

    /// Starts to follow the application's focus.
    void followActivation();
    bool showAds() const { return showAds_; }
    /// An advertisement has closed, which may be reported before the focus is back.
    void allowAds() { showAds_ = true; }
    bool deactivateMode() const { return deactivateMode_; }
    double sinceActivation() const { return getTimer() - timerLastActivate_; }
    /// Whether the application is in front, and has been for long enough.
    bool mayShow() const { return showAds_ && sinceActivation() > ACTIVATE_TIME_DELAY; }

    /// Starts the wait timer in place of an earlier wait; 0 ticks means without end. An activation
    /// cancels it.
    void startWait(double period, int ticks, Callback onTick, Callback onComplete);
    /// Gives a wait that has an end one more tick.
    void extendWait();
    void stopWait();

private:
    void onActivate();

    AdsHost& host_;
    EventDispatcher& events_;
    AdNetwork& network_;
    AdRequestBuilder requests_;
    bool showAds_ = true;
    bool deactivateMode_ = false;
    double timerLastActivate_ = 0;
    std::shared_ptr<Timer> wait_;
};

} // namespace pawkeep
