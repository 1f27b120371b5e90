#include "support/journeys.h"
#include "support/visits.h"

#include <gtest/gtest.h>

namespace pawkeep::test {
namespace {

class Visits : public testing::Test {
protected:
    void SetUp() override {
        launchToStartPage(game);
        playToMenu(game);
    }

    TestGame game;
};

TEST_F(Visits, TheLevelPickerLeavesNothingBehind) {
    expectFlatAfterVisits(game, [this] {
        tapToScreen(game, "level_mc1", "levelpage");
        tapToScreen(game, "back_btn", "mainlevelpage");
    });
}

TEST_F(Visits, TheStartPageLeavesNothingBehind) {
    expectFlatAfterVisits(game, [this] {
        tapToScreen(game, "home_btn", "startpage");
        playToMenu(game);
    });
}

// Each game is left by its own button: the salons' and the photo game's lead to the menu, the
// hotel's to the start page.
struct Game {
    const char* name;
    int tile;
};

class GameVisits : public Visits, public testing::WithParamInterface<Game> {};

TEST_P(GameVisits, LeaveNothingBehind) {
    const int tile = GetParam().tile;
    expectFlatAfterVisits(game, [&] {
        if (tile == 0) {
            openHotel(game);
            tapToScreen(game, "btnhome", "startpage");
            playToMenu(game);
        } else {
            pickTile(game, tile);
            // The photo game shows its way out after its opening.
            ASSERT_TRUE(game.waitUntil([&] { return game.seen("btnExit") != nullptr; }, 5000));
            tapToScreen(game, "btnExit", "mainlevelpage");
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Whole, GameVisits,
                         testing::Values(Game{"Photo", 1}, Game{"PinkSalon", 5},
                                         Game{"GardenSalon", 15}, Game{"Hotel", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pawkeep::test
