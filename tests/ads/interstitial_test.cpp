/*
 * Follows interstitials through loading screen, showing and closing cover, and checks the guard
 * time, the cap and the timed wait for a load. Time moves only as the tests advance it, by frames
 * or milliseconds, so many checks come in pairs just before and just after a limit.
 */
#include "ads/ads_fixture.h"

namespace pawkeep::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Interstitial, RunsFromTheLoadingScreenToTheLiftedCover) {
    Ads ads;
    ads.start();
    ads.adMob->showInterstitialAd(true);
    // Half of the loading screen's 90 or so frames, so the bar stands at 0.5.
    ads.frames(45);
    EXPECT_DOUBLE_EQ(ads.stage().child("loadingMessageAd.progress_bar.bar").scaleX(), 0.5);
    ads.keepPicture("ads-loading");
    // Now 89 frames have passed and the game still has the focus. Two more bring the
    // advertisement.
    ads.frames(44);
    EXPECT_FALSE(ads.host.focusLossExpected);

    ads.frames(2);
    EXPECT_TRUE(ads.host.focusLossExpected);
    EXPECT_FALSE(ads.runtime().active());
    EXPECT_EQ(ads.stage().children().back()->name(), "standin");
    EXPECT_EQ(ads.seen("progress_bar"), nullptr);

    // The close button is missing at 1900 ms and there at 2100. Until then the back key must not
    // end the game either.
    ads.wait(1900);
    EXPECT_EQ(ads.seen("close"), nullptr);
    ads.runtime().keyPress(Key::back);
    EXPECT_FALSE(ads.runtime().hasExited());
    ads.wait(200);
    ads.keepPicture("ads-interstitial");
    ads.tap("close");
    EXPECT_THAT(ads.events, ElementsAre("DESTROY_BANNER", "SCREEN_PRESENTED", "ACTIVATE_ON",
                                        "SCREEN_DISMISSED"));

    // Closing goes in stages: the card is still there after 800 ms, only the cover after 1700, and
    // nothing after 2100.
    ads.wait(800);
    EXPECT_NE(ads.seen("loadingMessageAd"), nullptr);
    ads.wait(900);
    EXPECT_EQ(ads.seen("loadingMessageAd"), nullptr);
    EXPECT_NE(ads.seen("adCover"), nullptr);
    ads.wait(400);
    EXPECT_EQ(ads.stage().numChildren(), 0);
    // The next interstitial has loaded in the meantime.
    EXPECT_TRUE(ads.adMob->isInterstitialReady());
}

TEST(Interstitial, KeepsANewLoadingScreenThroughTheEndOfTheLastTransition) {
    Ads ads;
    ads.start();
    for (const char* picture : {"ads-card1", "ads-card2", "ads-card3"}) {
        ads.adMob->showInterstitialAd(true);
        // Late in the new loading screen, when the previous transition has had time to end. Its
        // clean-up must not have taken the new screen away.
        ads.wait(2900);
        ASSERT_NE(ads.seen("loadingMessageAd"), nullptr);
        ads.wait(1500);
        ads.keepPicture(picture);
        EXPECT_TRUE(sitThroughInterstitial(ads));
    }
}

TEST(Interstitial, IsShownAtOnceUnlessTheReturnIsTooRecent) {
    Ads ads;
    ads.start();
    ads.leaveAndReturn();
    // The guard time counts from the return: 1900 ms are too few, and the 200 more below are
    // enough.
    ads.wait(1900);
    ads.adMob->showInterstitialAd();
    EXPECT_THAT(ads.takeEvents(), ElementsAre("ACTIVATE_ON", "DESTROY_BANNER", "FAILED_LOAD"));

    ads.wait(200);
    ads.adMob->showInterstitialAd();
    // Long enough for the close button to appear. Without the argument there is no loading screen.
    ads.wait(2200);
    EXPECT_EQ(ads.seen("loadingMessageAd"), nullptr);
    ads.tap("close");
    ads.wait(1100);
    EXPECT_EQ(ads.stage().numChildren(), 0);
}

TEST(Interstitial, CountsAutoDisplayLoadsAgainstTheCapUnlessTheyThrow) {
    Ads ads;
    // Without the preload, the loads counted below are just those that this test requests.
    ads.start({.android = {.interstitial = "between"}, .preloadInterstital = false});
    Ads::faults().loadThrows = true;
    ads.adMob->loadInterstitialAd();
    EXPECT_THAT(ads.takeEvents(), ElementsAre("FAILED_LOAD"));

    Ads::faults().loadThrows = false;
    // Eight loads pass and the ninth is refused. Had the load that threw been counted, only seven
    // would pass and `FAILED_LOAD` would come twice.
    for (int load = 0; load < 9; ++load) {
        ads.adMob->loadInterstitialAd();
    }
    ads.waitOutGuard();
    EXPECT_EQ(Ads::loadsOf("between"), 8);
    EXPECT_THAT(ads.events, ElementsAre("FAILED_LOAD"));
}

TEST(InterstitialWait, ShowsWhatHasLoadedAtTheNextTick) {
    for (const bool ready : {false, true}) {
        Ads ads;
        // The preload decides whether an interstitial is ready when the wait begins. Either way
        // nothing may be sent early, and the same two events must follow.
        ads.start({.android = {.interstitial = "between"}, .preloadInterstital = ready});
        ads.adMob->loadInterstitialAd(false, 1, false);
        ads.wait(ready ? 2900 : 900);
        EXPECT_THAT(ads.events, IsEmpty());
        ads.wait(5000);
        EXPECT_THAT(ads.events, ElementsAre("DESTROY_BANNER", "SCREEN_PRESENTED"));
    }
}

TEST(InterstitialWait, EndsAfterItsTicksOrAtAnActivation) {
    Ads ads;
    // Set before the start so that the preload fails as well and the wait finds nothing to show.
    Ads::faults().loadFails = true;
    ads.start();
    ads.adMob->loadInterstitialAd(false, 3, false);
    // Three ticks of a second each: nothing yet at 2900 ms, the end by 3100.
    ads.wait(2900);
    EXPECT_THAT(ads.events, IsEmpty());
    ads.wait(200);
    EXPECT_THAT(ads.takeEvents(), ElementsAre("FAILED_LOAD", "TIMER_ENDED"));

    for (const int seconds : {0, 3}) {
        ads.adMob->loadInterstitialAd(false, seconds, false);
        ads.runtime().deactivate();
        ads.wait(10000);
        EXPECT_THAT(ads.events, IsEmpty()) << "no wait runs out in the background";
        ads.runtime().activate();
        // Leaves time for a second end of the same wait, which must not come.
        ads.wait(10000);
        EXPECT_THAT(ads.takeEvents(), ElementsAre("FAILED_LOAD", "TIMER_ENDED", "ACTIVATE_ON"));
    }
}

} // namespace
} // namespace pawkeep::test
