/*
 * Steps a salon to its final frame with nothing chosen, then checks that the pet stands bare and
 * that one click on the more-games button raises one request. The salons differ in whether that
 * click pops.
 */
#include "salon/pet_dress.h"
#include "salon_fixture.h"
#include "webgame/api.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

struct Show {
    int salon;
    bool pops;
};

// Being an Owner as well lets the fixture register itself as the listener.
class FinalShowTest : public testing::TestWithParam<Show>, public Owner {};

TEST_P(FinalShowTest, ShowsThePetBareWithoutAChoiceAndMoreAsksForMoreGames) {
    TestGame game;
    SalonController& controller = openSalon(game, GetParam().salon, 6);
    while (controller.currentStep() + 1 < controller.salon().finalFrame()) {
        controller._nextGame();
    }
    MovieClip& main = mainOf(controller);
    const MovieClip& shown = main.child("stepMC.pet");
    // The outfit is put on about a second after the frame opens, so looking earlier would find a
    // bare pet in any case.
    game.wait(1200);
    EXPECT_EQ(shown.currentFrame(), 6);
    for (int category = 1; category <= 3; ++category) {
        EXPECT_EQ(dressPart(shown, controller.salon(), category).currentFrame(), 1);
    }

    int asked = 0;
    API::eventListener().add(GameType::MORE_GAME, this, [&asked] { ++asked; });
    PlayCounter pops("pop");
    MovieClip& more = main.child("btnMoreGame");
    more.dispatchEvent(MouseEvent(MouseEvent::CLICK, more.localToGlobal({0, 0})));
    game.frames(1);
    pops.look();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(pops.plays(), GetParam().pops ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(BothSalons, FinalShowTest, testing::Values(Show{2, false}, Show{3, true}));

} // namespace
} // namespace pawkeep::test
