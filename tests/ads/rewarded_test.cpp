/*
 * Follows a rewarded ad from load to close in its two forms, a video and an interstitial, and
 * checks the events it sends. Faults are switched on in the simulated network before the step that
 * should fail and off again before the next try. After a failed try, the tests wait out the guard
 * time before they expect another ad.
 */
#include "ads/ads_fixture.h"

namespace pawkeep::test {
namespace {

using testing::ElementsAre;

TEST(Rewarded, SendsTheSameEventsAsVideoAndAsInterstitial) {
    for (const bool asInterstitial : {false, true}) {
        Ads ads;
        // The option decides which ad object exists; the other stays null, but the events keep
        // their names.
        ads.start(
            {.android = {.rewarded = "prize"}, .rewardOverwriteByInterstitial = asInterstitial});
        EXPECT_EQ(ads.adMob->rewardedVideoAd() == nullptr, asInterstitial);
        EXPECT_EQ(ads.adMob->rewardedInterstitialAd() != nullptr, asInterstitial);

        ads.adMob->showRewardAd();
        ads.wait(3000);
        ads.keepPicture("ads-rewarded");
        EXPECT_FALSE(ads.adMob->didRewardAdLoaded());
        ads.wait(2800);
        ads.keepPicture("ads-rewarded-earned");
        ads.tap("close");
        EXPECT_THAT(ads.events, ElementsAre("REWARDED_OPENED", "REWARDED_REWARDED", "ACTIVATE_ON",
                                            "REWARDED_CLOSED"));
        EXPECT_TRUE(ads.adMob->didReceiveReward());
        // One load at the start and one for the next ad, after this one was used.
        EXPECT_EQ(Ads::loadsOf("prize"), 2);
    }
}

TEST(Rewarded, LoadsTheNextAfterAFailureToShow) {
    Ads ads;
    ads.start();
    Ads::faults().showFails = true;
    ads.adMob->showRewardAd();
    ads.waitOutGuard();
    Ads::faults().showFails = false;
    ads.adMob->showRewardAd();
    EXPECT_TRUE(watchRewardedAd(ads));
}

TEST(Rewarded, ReportsAnInterstitialOfItsOwnUnitApart) {
    Ads ads;
    // Set before start(), so that the first load already fails.
    Ads::faults().loadFails = true;
    ads.start({.android = {.rewarded = "prize", .rewardedInterstitial = "own"}});
    // Taking the events empties the list, so the later check begins with the successful load.
    EXPECT_THAT(ads.takeEvents(), ElementsAre("REWARDED_INT_FAILED_LOAD"));

    Ads::faults().loadFails = false;
    ads.adMob->rewardIntLoadNewOne();
    ads.waitOutGuard();
    EXPECT_TRUE(ads.adMob->isRewardIntAdLoaded());
    // An ad is already loaded, so this must not load another: the three loads of "own" are the
    // failed one, the retry and the one that follows the showing.
    ads.adMob->rewardIntLoadNewOne();
    ads.adMob->rewardedInterstitialAd()->show();
    ASSERT_TRUE(watchRewardedAd(ads));
    EXPECT_THAT(ads.events,
                ElementsAre("REWARDED_INT_RECEIVED", "REWARDED_INT_OPENED", "REWARDED_INT_REWARDED",
                            "ACTIVATE_ON", "REWARDED_INT_CLOSED"));
    EXPECT_TRUE(ads.adMob->didReceiveRewardInt());
    EXPECT_FALSE(ads.adMob->didReceiveReward());
    EXPECT_EQ(Ads::loadsOf("own"), 3);
}

} // namespace
} // namespace pawkeep::test
