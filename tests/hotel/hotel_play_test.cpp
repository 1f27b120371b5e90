#include "hotel/hotel_screen.h"
#include "hotel/sitter.h"
#include "hotel/ui_bar.h"
#include "hotel_player.h"
#include "support/journeys.h"
#include "support/sample_ads.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

using hotel::HotelScreen;

constexpr double kLongestLevel = 12 * 60 * 1000;

HotelScreen& openedHotel(TestGame& game) {
    launchToStartPage(game);
    playToMenu(game);
    openHotel(game);
    auto screens = game.root().childrenOf<HotelScreen>();
    if (screens.size() != 1) {
        throw std::runtime_error("the hotel is not on the root");
    }
    return *screens.front();
}

TEST(HotelPlay, APlayerWhoReadsTheScreenWinsAllSixteenLevelsInARowAndStartsOver) {
    TestGame game;
    HotelScreen& screen = openedHotel(game);
    HotelPlayer player(game);
    std::vector<int> interstitialsBefore;
    int coins = 0;
    for (int level = 1; level <= 16; ++level) {
        ASSERT_TRUE(game.waitUntil([&] { return screen.uibar().LV() == level; }, 1000));
        EXPECT_EQ(screen.uibar().Meny(), coins) << "level " << level;
        ASSERT_TRUE(player.playLevel(screen, kLongestLevel)) << "level " << level;
        ASSERT_EQ(screen.child("win").currentFrame(), 2) << "level " << level << " was lost";
        EXPECT_EQ(screen.child<hotel::PAnimate>("pla").ztai(), hotel::PAnimate::kWon);
        coins = screen.uibar().Meny();
        if (level == 1 || level == 16) {
            game.keepPicture("hotel-level-" + std::to_string(level) + "-complete");
        }
        game.tap("btnNext");
        if (sitThroughInterstitial(game)) {
            interstitialsBefore.push_back(level + 1);
        }
    }
    EXPECT_THAT(interstitialsBefore, testing::ElementsAre(3, 6, 8, 10, 12, 14, 16));
    ASSERT_TRUE(game.waitUntil([&] { return screen.uibar().LV() == 1; }, 1000));
    EXPECT_EQ(screen.uibar().Meny(), 0);
    EXPECT_EQ(screen.uibar().score(), 0);
}

} // namespace
} // namespace pawkeep::test
