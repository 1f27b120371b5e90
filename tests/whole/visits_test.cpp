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

} // namespace
} // namespace pawkeep::test
