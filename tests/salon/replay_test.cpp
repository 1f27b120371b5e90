#include "salon/pet_dress.h"
#include "salon_fixture.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

constexpr double kPatience = 40000;

std::string describe(const testing::TestParamInfo<int>& info) {
    return "Tile" + std::to_string(info.param);
}

/// Every pet of both salons, played from the picker to Replay by pointer alone: grooming by
/// sweeping, a hat from the strip, Show, and Replay back to the start page.
class WholeSalon : public testing::TestWithParam<int> {};

TEST_P(WholeSalon, PlaysFromThePickerToReplay) {
    TestGame game;
    SalonController& salon = openSalon(game, GetParam());
    const Salon& rules = salon.salon();
    MovieClip& main = mainOf(salon);
    const std::string name =
        "salon" + std::to_string(rules.number) + "_tile" + std::to_string(GetParam()) + "_frame";
    while (main.currentFrame() < rules.dressFrame()) {
        const int frame = main.currentFrame();
        ASSERT_TRUE(groomBySweeping(game, salon, kPatience)) << "frame " << frame;
        game.wait(600);
        game.keepPicture(name + std::to_string(frame));
        game.tap("btnNext");
        ASSERT_TRUE(game.waitUntil([&] { return main.currentFrame() > frame; }, 1000));
    }

    game.wait(1600);
    game.tap(main.child("panel.panel.c1"));
    game.wait(1200);
    game.tap(main.child("panel1.panel1.c5"));
    EXPECT_EQ(dressPart(main.child("pet"), rules, 1).currentFrame(), 6);
    game.keepPicture(name + std::to_string(rules.dressFrame()));
    game.tap("btnShow");
    ASSERT_TRUE(game.waitUntil([&] { return main.currentFrame() == rules.finalFrame(); }, 1000));
    game.wait(1500);
    EXPECT_EQ(dressPart(main.child("stepMC.pet"), rules, 1).currentFrame(), 6);
    game.keepPicture(name + std::to_string(rules.finalFrame()));

    // The publisher's own advertisement may cover the show; a child closes it.
    if (const auto* house = game.stage().find<DisplayObject>("houseInterstitial.close")) {
        game.tap(*house);
        game.wait(1000);
    }
    game.tap("btnReplay");
    EXPECT_TRUE(game.waitUntil([&] { return game.root().currentLabel() == "startpage"; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(EveryPet, WholeSalon, testing::Range(5, 26), describe);

} // namespace
} // namespace pawkeep::test
