/*
 * Plays the hotel as part of the whole game, from the start page through the menu, and follows
 * what a player would see. One test wins all levels in a row, one breaks off in each phase of a
 * day, and two restart the game on the same data folder to compare the menu's tile with the hotel.
 * The tests share openedHotel for the way in and HotelPlayer for the play; the restart checks need
 * the first game gone before the second starts.
 */
#include "hotel/hotel_screen.h"
#include "hotel/sitter.h"
#include "hotel/ui_bar.h"
#include "runtime/sound/sound_mixer.h"
#include "runtime/storage/stores.h"
#include "runtime/text/text_field.h"
#include "support/hotel_player.h"
#include "support/journeys.h"
#include "support/sample_ads.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <string>

namespace pawkeep::test {
namespace {

using hotel::HotelScreen;

// Twelve minutes in milliseconds, 720,000, as the limit for any one wait within a level.
constexpr double kLongestLevel = 12 * 60 * 1000;

HotelScreen& openedHotel(TestGame& game) {
    launchToStartPage(game);
    playToMenu(game);
    openHotel(game);
    auto screens = game.root().childrenOf<HotelScreen>();
    // Throws because a function that returns a value cannot use ASSERT. The returned screen
    // belongs to the game and must not be used after it.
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
        // Coins carry over: each level must open with exactly what the bar showed when the one
        // before was won.
        EXPECT_EQ(screen.uibar().Meny(), coins) << "level " << level;
        // Only the first and last levels are stopped on the way for pictures; the others are
        // played in one go.
        if (level == 1 || level == 16) {
            ASSERT_TRUE(player.playUntil(
                screen, [&] { return HotelView(screen).ownerWaiting().has_value(); },
                kLongestLevel));
            game.keepPicture("hotel-level-" + std::to_string(level) + "-drop-off");
            // Half of what is left on the clock at the drop-off, so the picture falls in the
            // middle of the day.
            const int half = screen.game_TotTime() / 2;
            ASSERT_TRUE(player.playUntil(
                screen, [&] { return screen.clockRuns() && screen.game_TotTime() <= half; },
                kLongestLevel));
            game.keepPicture("hotel-level-" + std::to_string(level) + "-busy");
            ASSERT_TRUE(player.playUntil(
                screen, [&] { return screen.isGet() && HotelView(screen).ownerWaiting(); },
                kLongestLevel));
            game.keepPicture("hotel-level-" + std::to_string(level) + "-return");
        }
        ASSERT_TRUE(player.playLevel(screen, kLongestLevel)) << "level " << level;
        ASSERT_EQ(screen.child("win").currentFrame(), 2) << "level " << level << " was lost";
        EXPECT_EQ(screen.child<hotel::PAnimate>("pla").ztai(), hotel::PAnimate::kWon);
        coins = screen.uibar().Meny();
        if (level == 1 || level == 16) {
            game.keepPicture("hotel-level-" + std::to_string(level) + "-complete");
        }
        game.tap("btnNext");
        if (sitThroughInterstitial(game)) {
            // Noted as the level that follows: an interstitial after level 2 is recorded as 3. The
            // list ends at 16, so none comes after the last level.
            interstitialsBefore.push_back(level + 1);
        }
    }
    EXPECT_THAT(interstitialsBefore, testing::ElementsAre(3, 6, 8, 10, 12, 14, 16));
    // After level 16 the game begins again at level 1, with coins and score back at zero.
    ASSERT_TRUE(game.waitUntil([&] { return screen.uibar().LV() == 1; }, 1000));
    EXPECT_EQ(screen.uibar().Meny(), 0);
    EXPECT_EQ(screen.uibar().score(), 0);
}

bool sounding(TestGame& game, const std::string& sound) {
    const std::vector<std::string> names = game.runtime().sounds().sounding();
    return std::ranges::find(names, sound) != names.end();
}

struct Phase {
    const char* name;
    // Asked again and again while the game is played, so it must only look and change nothing.
    std::function<bool(const HotelView&)> reached;
};

TEST(HotelPlay, PauseAndHomeInEveryPhaseLeaveNothingStuckOrSounding) {
    TestGame game;
    // This record is the starting point of every phase and must still be the same after each of
    // them.
    const nlohmann::json stored{{"lv", 9}, {"goldNum", 300}, {"fenshu", 400}};
    game.runtime().stores().open("dunholm").setRecord("myObj", stored);
    launchToStartPage(game);
    const std::vector<Phase> phases{
        {"an owner at the door",
         [](const HotelView& view) { return view.ownerWaiting().has_value(); }},
        {"walking",
         [](const HotelView& view) {
             // Walking also happens while the clock stands still. Asking for both makes sure that
             // pause has something to stop.
             return view.screen().child("pla").currentFrame() == hotel::PAnimate::kWalking &&
                    dynamic_cast<HotelScreen&>(view.screen()).clockRuns();
         }},
        {"bathing",
         [&](const HotelView& view) {
             // The frame, the sound and the unfinished station together mean that the bath is
             // going on now, not just over.
             return !view.stationFinished(9) && view.screen().child("btn8").currentFrame() == 2 &&
                    sounding(game, "Xizao");
         }},
        {"running in the wheel", [&](const HotelView&) { return sounding(game, "Paobu"); }},
        {"a bathed pet held",
         [](const HotelView& view) {
             const MovieClip* timer = view.screen().child("btn8").find("mc");
             return timer != nullptr && timer->currentFrame() == 3;
         }},
        {"the trash picker open",
         [](const HotelView& view) { return view.screen().child("mc_laji").visible(); }},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        playToMenu(game);
        openHotel(game);
        HotelScreen& screen = *game.root().childrenOf<HotelScreen>().front();
        const HotelView view(screen);
        HotelPlayer player(game);
        // This phase is brought about by hand: once she stands idle with both hands empty and the
        // clock running, three markers are tapped and the picker is awaited.
        if (std::string_view(phase.name) == "the trash picker open") {
            ASSERT_TRUE(player.playUntil(
                screen,
                [&] {
                    return screen.clockRuns() && view.idle() && view.hand("zuo") == 0 &&
                           view.hand("you") == 0;
                },
                kLongestLevel));
            for (const char* marker : {"tip0", "tip1", "tip12"}) {
                game.tap(marker);
            }
            ASSERT_TRUE(game.waitUntil([&] { return phase.reached(view); }, 10000));
        } else {
            ASSERT_TRUE(player.playUntil(
                screen, [&] { return phase.reached(view); }, kLongestLevel));
        }
        game.keepPicture(std::string("hotel-phase-") + phase.name);

        // Read before the tap, because pausing stops the clock and the answer would be lost.
        const bool clockRan = screen.clockRuns();
        game.tap(screen.child("pase"));
        MovieClip& win = screen.child("win");
        // Pause opens its panel, frame 4, only if the clock was running; otherwise nothing may
        // open.
        EXPECT_EQ(win.currentFrame(), clockRan ? 4 : 1);
        if (clockRan) {
            const std::string time = screen.uibar().Time();
            game.wait(2000);
            EXPECT_EQ(screen.uibar().Time(), time);
            game.tap(win.child("pase"));
            EXPECT_TRUE(screen.clockRuns());
        }

        // Home is tapped in the middle of the phase, with pets, walks and sounds as they are.
        game.tap("btnhome");
        EXPECT_EQ(game.root().currentLabel(), "startpage");
        game.frames(2);
        for (const char* sound : {"Xizao", "Paobu"}) {
            EXPECT_FALSE(sounding(game, sound)) << sound;
        }
        // Leaving in the middle of a level stores nothing, so the next phase opens with the same
        // level 9.
        EXPECT_EQ(*game.runtime().stores().open("dunholm").getRecord("myObj"), stored);
    }
    playToMenu(game);
    openHotel(game);
    HotelScreen& screen = *game.root().childrenOf<HotelScreen>().front();
    HotelPlayer player(game);
    // After all the broken-off visits a day can still be played to its win in the same game.
    ASSERT_TRUE(player.playLevel(screen, kLongestLevel));
    EXPECT_EQ(screen.child("win").currentFrame(), 2);
}

// Started again from that data folder, the menu's hotel tile and the hotel itself show this level
// and these coins.
void expectTheMenuAndTheHotelShowAfterARestart(const TemporaryFolder& folder, int level,
                                               int coins) {
    // A new game on the same folder knows only what the earlier one wrote there.
    TestGame game({.dataFolder = folder.path()});
    launchToStartPage(game);
    playToMenu(game);
    game.keepPicture("hotel-menu-tile-after-restart");
    const MovieClip& tile = game.root().child("level_mc2.mc");
    EXPECT_TRUE(tile.visible());
    EXPECT_EQ(tile.child<TextField>("le_txt").text(), std::to_string(level));
    EXPECT_EQ(tile.child<TextField>("coin_txt").text(), std::to_string(coins));
    openHotel(game);
    const HotelScreen& screen = *game.root().childrenOf<HotelScreen>().front();
    // The bar is given up to a second to show the stored level before the coins are compared.
    ASSERT_TRUE(game.waitUntil([&] { return screen.uibar().LV() == level; }, 1000));
    EXPECT_EQ(screen.uibar().Meny(), coins);
}

TEST(HotelPlay, AWonLevelIsKeptAndShownAlikeAfterARestartWhetherOrNotNextWasTapped) {
    for (const bool tapsNext : {true, false}) {
        SCOPED_TRACE(tapsNext ? "Next tapped" : "closed on the level-up panel");
        // Declared outside the inner block, so that the folder outlives the first game and the
        // second can read it.
        TemporaryFolder folder;
        {
            TestGame game({.dataFolder = folder.path()});
            HotelScreen& screen = openedHotel(game);
            HotelPlayer player(game);
            ASSERT_TRUE(player.playLevel(screen, kLongestLevel));
            ASSERT_EQ(screen.child("win").currentFrame(), 2);
            ASSERT_EQ(screen.uibar().Meny(), 200);
            // Without Next the game is closed on the level-up panel, and the restart must still
            // show level 2 with 200 coins: the win is stored when it happens.
            if (tapsNext) {
                game.tap("btnNext");
                game.frames(2);
                ASSERT_EQ(screen.uibar().LV(), 2);
                EXPECT_EQ(screen.uibar().Meny(), 200) << "the win is counted once";
                game.tap("btnhome");
            }
            game.runtime().exit();
        }
        expectTheMenuAndTheHotelShowAfterARestart(folder, 2, 200);
    }
}

// Coins earned in a level are the hotel's only once the level is won: a game closed before that
// shows on the menu's tile what the hotel opens with.
TEST(HotelPlay, CoinsOfALevelClosedBeforeItsWinAreShownNowhereAfterARestart) {
    TemporaryFolder folder;
    {
        TestGame game({.dataFolder = folder.path()});
        HotelScreen& screen = openedHotel(game);
        HotelPlayer player(game);
        // Stops as soon as the bar shows any coins, which is before the level is won; the next
        // line makes sure of that.
        ASSERT_TRUE(player.playUntil(
            screen, [&] { return screen.uibar().Meny() > 0; }, kLongestLevel));
        ASSERT_NE(screen.child("win").currentFrame(), 2);
        game.runtime().exit();
    }
    // The coins seen on the bar are gone: the restart shows level 1 with 0.
    expectTheMenuAndTheHotelShowAfterARestart(folder, 1, 0);
}

} // namespace
} // namespace pawkeep::test
