/*
 * Checks where the banner and its two strips lie, that they appear and vanish together, and when a
 * banner is destroyed. The stage's child count stands for the whole group: three when shown, none
 * when hidden or destroyed.
 */
#include "ads/ads_fixture.h"

namespace pawkeep::test {
namespace {

using testing::ElementsAre;

const AdMobOptions kWithBanner{.android = {.banner = "strip"}};

std::pair<double, double> topAndHeight(Ads& ads, std::string_view name) {
    const Rect box = ads.stage().child<DisplayObject>(name).stageBounds();
    return {box.y, box.height};
}

TEST(Banner, IsBackedByStripsInScreenPixels) {
    // Two pixels to the unit: the banner of 80 units gets a margin of 8 and a line of 4.
    Ads ads({.size = WindowSize{2560, 1536}});
    ads.start(kWithBanner);
    ads.adMob->showAdBottom();
    ads.waitOutGuard();
    // The stage is 1536 / 2 = 768 units high. Banner and margin take 88, so the backing starts at
    // 680, and the line of 4 above it at 676.
    EXPECT_EQ(topAndHeight(ads, "bannerBacking"), std::pair(680.0, 88.0));
    EXPECT_EQ(topAndHeight(ads, "bannerLine"), std::pair(676.0, 4.0));
    ads.keepPicture("ads-banner");

    ads.adMob->showAdTop();
    ads.waitOutGuard();
    EXPECT_EQ(topAndHeight(ads, "bannerBacking"), std::pair(0.0, 88.0));
    // At the top the order is reversed: the line lies below the backing, at 88.
    EXPECT_EQ(topAndHeight(ads, "bannerLine"), std::pair(88.0, 4.0));
    // Banner, backing and line: nothing of the bottom banner may be left.
    EXPECT_EQ(ads.stage().numChildren(), 3);
}

TEST(Banner, HidesAndShowsWithItsStripsUntilItIsDestroyed) {
    Ads ads;
    ads.start(kWithBanner);
    ads.adMob->showAdTop();
    ads.waitOutGuard();
    ads.adMob->setVisibility(false);
    EXPECT_EQ(ads.stage().numChildren(), 0);
    ads.adMob->toggleAdVisibility();
    ASSERT_EQ(ads.stage().numChildren(), 3);
    // The last child is drawn on top, so the strips cannot cover the banner.
    EXPECT_EQ(ads.stage().children().back()->name(), "sampleBanner");

    ads.adMob->destroyAd();
    // Showing must not bring back a destroyed banner.
    ads.adMob->setVisibility(true);
    EXPECT_EQ(ads.stage().numChildren(), 0);
}

TEST(Banner, ChangesNothingWithoutAUnit) {
    Ads ads;
    // The usual units name no banner, so both changes below are only logged.
    ads.start();
    ads.adMob->showAdBottom();
    ads.adMob->setVisibility(false);
    ads.adMob->setVisibility(true);
    ads.waitOutGuard();
    EXPECT_EQ(ads.stage().numChildren(), 0);
    EXPECT_EQ(ads.log.count("cant change visibility"), 2);
}

TEST(Banner, IsDestroyedAfterADelayUnlessAnActivationComesFirst) {
    Ads ads;
    ads.start(kWithBanner);
    // A delay of 999 destroys at once, while from 1000 on a `TIMER_ENDED` comes before each
    // `DESTROY_BANNER`.
    ads.adMob->timerHandlerEndDestroyBannerStart(999);
    EXPECT_THAT(ads.takeEvents(), ElementsAre("DESTROY_BANNER"));

    ads.adMob->timerHandlerEndDestroyBannerStart(1000);
    ads.waitOutGuard();
    EXPECT_THAT(ads.takeEvents(),
                ElementsAre("TIMER_ENDED", "DESTROY_BANNER", "TIMER_ENDED", "DESTROY_BANNER"));

    ads.adMob->timerHandlerEndDestroyBannerStart(1000);
    ads.leaveAndReturn();
    ads.waitOutGuard();
    // The activation ends the wait, and no `DESTROY_BANNER` follows.
    EXPECT_THAT(ads.events, ElementsAre("FAILED_LOAD", "TIMER_ENDED", "ACTIVATE_ON"));
}

} // namespace
} // namespace pawkeep::test
