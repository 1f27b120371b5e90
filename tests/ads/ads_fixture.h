/*
 * Sets up the advertisement wrapper and the break on a test game, with a fake root whose fields
 * the tests read and set. A test may first change faults, consent or the network, then calls
 * `start`, which builds both objects and waits out the guard time. From then on the listed events
 * are recorded in order in `events`.
 */
#pragma once

#include "ads/ad_break.h"
#include "ads/ad_mob_as_v3.h"
#include "standin/sample_ad_network.h"
#include "support/sample_ads.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace pawkeep::test {

/// A root that only remembers what it is told.
struct FakeHost : AdsHost {
    // Getter and setter share one flag with the tests, which read it as the root's expectation of
    // losing focus.
    bool preloaderActive() const override { return focusLossExpected; }
    void setPreloaderActive(bool active) override { focusLossExpected = active; }
    void activateSound(bool action) override { soundOn = action; }
    AdConsent consent() const override { return values; }
    bool selectPersonalisedAdsSupported() const override { return personalised; }
    // The callback is kept and not run, so consent is answered only if a test calls `acquire`.
    void onConsentAcquire(Owner* /*owner*/, Callback callback) override { acquire = callback; }

    bool focusLossExpected = false;
    bool soundOn = true;
    bool personalised = true;
    AdConsent values{.isInit = true, .isIBA = true};
    Callback acquire;
};

inline const AdMobOptions kUsualUnits{.android = {.interstitial = "between", .rewarded = "prize"}};

/// The wrapper on an empty stage, with a record of its events.
struct Ads : TestGame {
    explicit Ads(const Options& options = {}) : TestGame(options) {}

    void build(const AdMobOptions& options = kUsualUnits) {
        // The wrapper comes first because the break is built on it.
        adMob.emplace(host, options);
        adBreak.emplace(host, *adMob);
        for (const char* type :
             {AdEvents::FAILED_LOAD, AdEvents::SCREEN_PRESENTED, AdEvents::SCREEN_DISMISSED,
              AdEvents::TIMER_ENDED, AdEvents::ACTIVATE_ON, AdEvents::DESTROY_BANNER,
              AdEvents::REWARDED_OPENED, AdEvents::REWARDED_REWARDED, AdEvents::REWARDED_CLOSED,
              AdEvents::REWARDED_INT_RECEIVED, AdEvents::REWARDED_INT_OPENED,
              AdEvents::REWARDED_INT_REWARDED, AdEvents::REWARDED_INT_CLOSED,
              AdEvents::REWARDED_INT_FAILED_LOAD}) {
            adMob->addEventListener(type, &caller,
                                    [this](Event& e) { events.push_back(e.type()); });
        }
    }

    /// Builds it and waits until its advertisements have loaded and may be shown.
    void start(const AdMobOptions& options = kUsualUnits) {
        build(options);
        waitOutGuard();
    }

    // The extra 100 ms put the clock past the limit and not right on it.
    void waitOutGuard() { wait(AdSession::ACTIVATE_TIME_DELAY + 100); }

    void leaveAndReturn(double milliseconds = 0) {
        runtime().deactivate();
        wait(milliseconds);
        runtime().activate();
    }

    // Hands over the record and leaves it empty, so that each check covers only what happened
    // since the last one.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    static int loadsOf(std::string_view unit) {
        return static_cast<int>(std::ranges::count(sampleAdNetwork().loads(), unit,
                                                   &standin::SampleAdNetwork::Load::unit));
    }
    static standin::SampleAdNetwork::Faults& faults() { return sampleAdNetwork().faults(); }

    FakeHost host;
    Owner caller;
    // Optional, so that a test can prepare the game before `build`. Members are destroyed in
    // reverse order: the break goes before the wrapper, and both before `caller` and `host`.
    std::optional<AdMobAsV3> adMob;
    std::optional<AdBreak> adBreak;
    std::vector<std::string> events;
};

} // namespace pawkeep::test
