/*
 * Checks that a break gives its caller one answer and then puts sound, focus flag and stage back,
 * however the advertisement ends. The two large tests run a table of endings: `before` prepares
 * and starts the wrapper, the break is requested, `during` acts on it, and the same checks follow
 * for each row. The other tests cover a failure of another format, a caller that is destroyed, a
 * second request during a showing, and a build without advertisements.
 */
#include "ads/ads_fixture.h"

namespace pawkeep::test {
namespace {

using Step = std::function<void(Ads&)>;

/// One way in which a break can end.
struct Ending {
    const char* name;
    /// Runs on a wrapper that is not built yet.
    Step before = [](Ads& ads) { ads.start(); };
    /// Runs right after the request.
    Step during = [](Ads&) {};
    /// An interstitial is seen, or a reward is earned.
    bool succeeds = false;
};

// The network goes before the start, so nothing can have loaded when the break is requested.
void startOffline(Ads& ads) {
    ads.setNetwork(false);
    ads.start();
}

void startInBackground(Ads& ads) {
    ads.start();
    ads.runtime().deactivate();
}

// Waits ten seconds first, so that closing transitions and late callbacks are over before the
// state is checked.
void expectAllRestored(Ads& ads) {
    ads.wait(10000);
    EXPECT_TRUE(ads.host.soundOn);
    EXPECT_FALSE(ads.host.focusLossExpected);
    EXPECT_FALSE(adCurtainIsUp(ads));
    EXPECT_EQ(ads.seen("standin"), nullptr);
}

Step startWithout(AdFormat format) {
    return [format](Ads& ads) {
        // The fault has to be set before `start`, which already loads the advertisements.
        Ads::faults().unsupportedFormats = {format};
        ads.start();
    };
}

// Uses up the eight interstitials that the cap allows. A failed `ASSERT_TRUE` leaves this helper
// but not the test that called it.
void reachTheInterstitialCap(Ads& ads) {
    ads.start();
    for (int shown = 0; shown < 8; ++shown) {
        ads.adMob->showInterstitialAd(true);
        ASSERT_TRUE(sitThroughInterstitial(ads));
    }
}

TEST(AdBreak, GoesOnOnceHoweverAnInterstitialEnds) {
    const Ending endings[] = {
        {.name = "closed", .succeeds = true},
        {.name = "not loaded", .before = startOffline},
        {.name = "format unsupported", .before = startWithout(AdFormat::interstitial)},
        {.name = "asked from the background", .before = startInBackground},
        {.name = "not initialised",
         .before =
             [](Ads& ads) {
                 ads.host.values.isInit = false;
                 ads.start();
             }},
        {.name = "failed", .during = [](Ads&) { Ads::faults().showFails = true; }},
        {.name = "away early in the loading screen",
         .during = [](Ads& ads) { ads.leaveAndReturn(20000); },
         .succeeds = true},
        {.name = "away half way, and so too soon",
         .during =
             [](Ads& ads) {
                 // At 1500 ms about half of the loading screen is left, which is shorter than the
                 // guard time that follows a return. In the row for an early leave nearly the
                 // whole screen is left, so the advertisement still comes.
                 ads.wait(1500);
                 ads.leaveAndReturn(20000);
             }},
        {.name = "away during the card",
         .during =
             [](Ads& ads) {
                 // By 4000 ms the loading screen is over and the advertisement is up, so a return
                 // can no longer prevent it.
                 ads.wait(4000);
                 ads.leaveAndReturn(20000);
             },
         .succeeds = true},
        {.name = "over the cap", .before = reachTheInterstitialCap},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Ads ads;
        ending.before(ads);
        int wentOn = 0;
        ads.adBreak->showInterstitial(&ads.caller, [&] { ++wentOn; });
        ending.during(ads);
        // A refused break has already gone on here and must have the sound back; one still running
        // must be silent and expect the loss of focus. Both lines hold for either case.
        EXPECT_EQ(ads.host.soundOn, wentOn == 1);
        EXPECT_EQ(ads.host.focusLossExpected, wentOn == 0);
        EXPECT_EQ(sitThroughInterstitial(ads), ending.succeeds);
        expectAllRestored(ads);
        // Counted after the long wait, so that a second, late call would show.
        EXPECT_EQ(wentOn, 1);
    }
}

TEST(AdBreak, GrantsOnlyARewardEarnedInThatShowing) {
    // Earns one reward before the case proper. If that reward were still remembered, the refused
    // and cut short showings below would wrongly be granted.
    const auto afterAReward = [](const Step& then) {
        return [then](Ads& ads) {
            ads.start();
            ads.adMob->showRewardAd();
            ASSERT_TRUE(watchRewardedAd(ads));
            then(ads);
        };
    };
    const Step ready = afterAReward([](Ads& ads) { ads.waitOutGuard(); });
    // `watchRewardedAd` can serve as a step although its result is tested elsewhere: a
    // `std::function` that returns void drops it.
    const Ending endings[] = {
        {.name = "watched", .before = ready, .during = watchRewardedAd, .succeeds = true},
        {.name = "closed early",
         .before = ready,
         .during =
             [](Ads& ads) {
                 // Still too early for the reward at 4800 ms, so closing here must answer false.
                 ads.wait(4800);
                 ads.tap("close");
             }},
        {.name = "away half way",
         .during =
             [](Ads& ads) {
                 ads.wait(2500);
                 // An absence during the showing only interrupts it: watching the rest still earns
                 // the reward.
                 ads.leaveAndReturn(100);
                 watchRewardedAd(ads);
             },
         .succeeds = true},
        {.name = "not loaded yet", .before = afterAReward([](Ads&) {})},
        {.name = "too soon", .before = afterAReward([](Ads& ads) { ads.wait(1800); })},
        {.name = "failed", .before = ready, .during = [](Ads&) { Ads::faults().showFails = true; }},
        {.name = "asked from the background",
         .before = afterAReward([](Ads& ads) { ads.runtime().deactivate(); })},
        {.name = "offline", .before = startOffline},
        {.name = "format unsupported", .before = startWithout(AdFormat::rewardedVideo)},
        {.name = "no unit", .before = [](Ads& ads) { ads.start({}); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Ads ads;
        ending.before(ads);
        // A list rather than a flag, so that a missing answer and a repeated one both fail.
        std::vector<bool> answers;
        ads.adBreak->showRewarded(&ads.caller, [&](bool earned) { answers.push_back(earned); });
        ending.during(ads);
        expectAllRestored(ads);
        EXPECT_THAT(answers, testing::ElementsAre(ending.succeeds));
    }
}

// The network watcher's preload is refused at the cap with "FAILED_LOAD", which says not which
// request it answers.
TEST(AdBreak, KeepsARewardedBreakUpThroughAnotherFormatsFailure) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        Ads ads;
        reachTheInterstitialCap(ads);
        ads.waitOutGuard();
        std::vector<bool> answers;
        ads.adBreak->showRewarded(&ads.caller, [&](bool earned) { answers.push_back(earned); });
        ads.wait(1000);
        // Empties the record, so that the next check sees just the event of the refused load.
        ads.takeEvents();
        ads.adMob->loadInterstitialAd(false, 0, true);
        EXPECT_THAT(ads.takeEvents(), testing::ElementsAre("FAILED_LOAD"));
        // The failure belongs to the interstitial, so the rewarded break must neither answer nor
        // give back sound and focus.
        EXPECT_THAT(answers, testing::IsEmpty());
        EXPECT_FALSE(ads.host.soundOn);
        EXPECT_TRUE(ads.host.focusLossExpected);
        if (watched) {
            EXPECT_TRUE(watchRewardedAd(ads));
        } else {
            ads.tap("close");
        }
        expectAllRestored(ads);
        EXPECT_THAT(answers, testing::ElementsAre(watched));
    }
}

TEST(AdBreak, RestoresTheRootWhenItsCallerHasGone) {
    Ads ads;
    ads.start();
    {
        // Destroyed at the end of this block while the break still runs. Its callback must then
        // never be called, yet the root has to be restored.
        const Owner screen;
        ads.adBreak->showInterstitial(&screen, [] { ADD_FAILURE() << "the caller has gone"; });
    }
    EXPECT_TRUE(sitThroughInterstitial(ads));
    expectAllRestored(ads);
}

TEST(AdBreak, DoesNotShareAShowingWithASecondCaller) {
    Ads ads;
    ads.start();
    std::vector<std::string> rewarded;
    for (const std::string category : {"hats", "coats"}) {
        // `category` is copied because the loop's string is gone by the time the first answer
        // arrives.
        ads.adBreak->showRewarded(&ads.caller, [&, category](bool earned) {
            rewarded.push_back(earned ? category : "");
        });
    }
    EXPECT_FALSE(ads.host.soundOn);
    EXPECT_TRUE(watchRewardedAd(ads));
    // The second request is refused at once, so its answer comes before the first one's reward.
    EXPECT_THAT(rewarded, testing::ElementsAre("", "hats"));
}

TEST(AdBreak, GoesOnAtOnceWithoutAdSupport) {
    Ads ads({.noAds = true});
    ads.start();
    // Set beforehand to show that the break leaves the flag alone: had it started and ended a
    // showing, the flag would be false.
    ads.host.focusLossExpected = true;
    bool wentOn = false;
    ads.adBreak->showInterstitial(&ads.caller, [&] { wentOn = true; });
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(ads.host.focusLossExpected);
    EXPECT_THAT(sampleAdNetwork().loads(), testing::IsEmpty());
}

} // namespace
} // namespace pawkeep::test
