/*
 * Walks the salon controller through whole salons, from opening to last screen, and checks what it
 * answers on the way. A step number and the main clip's frame move together, the frame being one
 * ahead, and each advance lays a fade over the picture that clears with time. The second half
 * covers the more-games button, which reacts only while the controller is there.
 */
#include "nnetwork/n_network.h"
#include "salon_fixture.h"
#include "webgame/api.h"
#include "webgame/data_vo.h"
#include "webgame/fade_screen_help.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace pawkeep::test {
namespace {

// The count in steps is also the number of the main clip's last frame.
struct Opening {
    int salon, pet, steps;
};

class ControllerTest : public testing::TestWithParam<Opening> {
protected:
    TestGame game;
};

int veils(const SalonController& controller) {
    // Counts the fades still lying over the main clip, which is the one child that is not a veil.
    return controller.numChildren() - 1;
}

TEST_P(ControllerTest, OpensOnTheFliesWithThePickedPetAndWalksForward) {
    const Opening opening = GetParam();
    SalonController& controller = openSalon(game, opening.salon, opening.pet);
    MovieClip& main = mainOf(controller);
    EXPECT_EQ(DataVo::getInstance().petNo, opening.pet);
    EXPECT_EQ(controller.currentStep(), 1);
    EXPECT_EQ(main.currentFrame(), 2);
    EXPECT_EQ(main.child("pet").currentFrame(), opening.pet);

    game.wait(2000);
    EXPECT_EQ(veils(controller), 0) << "the first fade has cleared";
    const IGameStep* flies = controller.runningStep();
    // Advances twice without waiting, so the second fade begins while the first still lies there.
    // Step 1 becomes step 3, which is frame 4.
    controller._nextGame();
    controller._nextGame();
    EXPECT_EQ(veils(controller), 2) << "each advance lays its own fade";
    EXPECT_NE(controller.runningStep(), flies);
    EXPECT_EQ(main.currentFrame(), 4);
    game.wait(1600);
    EXPECT_EQ(veils(controller), 0);

    std::set<const IGameStep*> steps;
    while (controller.currentStep() < opening.steps - 1) {
        controller._nextGame();
        steps.insert(controller.runningStep());
        EXPECT_EQ(main.currentFrame(), controller.currentStep() + 1);
    }
    // The walk goes on from step 3 to the step before the last frame: with 13 frames that is 12 -
    // 3 = 9 advances, or 13 - 4, and each must bring a different step object.
    EXPECT_EQ(steps.size(), static_cast<std::size_t>(opening.steps - 4))
        << "a repeated screen gets a new step";
    // There is no step beyond the last screen: advancing throws, leaves no step running and keeps
    // the last frame in view.
    EXPECT_THROW(controller._nextGame(), std::out_of_range);
    EXPECT_EQ(controller.runningStep(), nullptr);
    EXPECT_EQ(main.currentFrame(), opening.steps);
}

INSTANTIATE_TEST_SUITE_P(BothSalons, ControllerTest,
                         testing::Values(Opening{2, 7, 13}, Opening{3, 11, 15}));

// The "no" belongs to the network: this is true while at least one such dialog is on the stage.
bool noNetworkDialogIsUp(TestGame& game) {
    return !game.stage().childrenOf<NNetworkDialog>().empty();
}

TEST(Controller, AnswersMoreGamesUntilItIsLeft) {
    TestGame game;
    openSalon(game, 2, 1);
    game.setNetwork(false);
    API::eventListener().send(GameType::MORE_GAME);
    EXPECT_TRUE(noNetworkDialogIsUp(game)) << "offline, more games explains itself";
    // Closed here so that the check after leaving cannot find this first dialog.
    NNetwork::INS().closeDialog();

    game.tap("btnExit");
    EXPECT_EQ(game.root().currentLabel(), "mainlevelpage");
    API::eventListener().send(GameType::MORE_GAME);
    EXPECT_FALSE(noNetworkDialogIsUp(game));
}

int moreGamesScreens(TestGame& game) {
    return static_cast<int>(
        std::ranges::count_if(game.stage().children(), [](const Ref<DisplayObject>& shown) {
            return shown->name() == "moreGames";
        }));
}

// Salon 2's More stands on every screen from the nails on: a tap, on the button or on its caption,
// opens the more-games screen over it, and the back key takes it away again.
TEST(Controller, MoreOpensTheScreenFromEverySalon2ScreenThatShowsIt) {
    TestGame game;
    SalonController& controller = openSalon(game, 2, 1);
    const MovieClip& main = mainOf(controller);
    const Salon& salon = controller.salon();
    for (int frame = 2;; frame = controller.currentStep() + 1) {
        if (frame >= salon.moreGamesFrame) {
            SCOPED_TRACE(frame);
            // Gives the fade of the last advance time to clear before tapping.
            game.wait(1600);
            // The publisher's own advertisement may cover the show; a child closes it.
            if (const auto* house = game.stage().find<DisplayObject>("houseInterstitial.close")) {
                game.tap(*house);
                game.wait(1000);
            }
            game.tap(main.child("btnMoreGame"));
            ASSERT_TRUE(game.waitUntil([&] { return moreGamesScreens(game) > 0; }, 3000));
            // Leaves time for a second screen to turn up, should one tap have opened two.
            game.frames(10);
            EXPECT_EQ(moreGamesScreens(game), 1);
            game.runtime().keyPress(Key::back);
            ASSERT_TRUE(game.waitUntil([&] { return moreGamesScreens(game) == 0; }, 3000));
        }
        // Stops before advancing, since a further advance from the final frame would throw.
        if (frame == salon.finalFrame()) {
            break;
        }
        controller._nextGame();
    }
}

} // namespace
} // namespace pawkeep::test
