#include "nnetwork/n_network.h"
#include "salon_fixture.h"
#include "webgame/api.h"
#include "webgame/data_vo.h"
#include "webgame/fade_screen_help.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

struct Opening {
    int salon, pet, steps;
};

class ControllerTest : public testing::TestWithParam<Opening> {
protected:
    TestGame game;
};

int veils(const SalonController& controller) {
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
    EXPECT_EQ(steps.size(), static_cast<std::size_t>(opening.steps - 4))
        << "a repeated screen gets a new step";
    EXPECT_THROW(controller._nextGame(), std::out_of_range);
    EXPECT_EQ(controller.runningStep(), nullptr);
    EXPECT_EQ(main.currentFrame(), opening.steps);
}

INSTANTIATE_TEST_SUITE_P(BothSalons, ControllerTest,
                         testing::Values(Opening{2, 7, 13}, Opening{3, 11, 15}));

bool noNetworkDialogIsUp(TestGame& game) {
    return !game.stage().childrenOf<NNetworkDialog>().empty();
}

TEST(Controller, AnswersMoreGamesUntilItIsLeft) {
    TestGame game;
    openSalon(game, 2, 1);
    game.setNetwork(false);
    API::eventListener().send(GameType::MORE_GAME);
    EXPECT_TRUE(noNetworkDialogIsUp(game)) << "offline, more games explains itself";
    NNetwork::INS().closeDialog();

    game.tap("btnExit");
    EXPECT_EQ(game.root().currentLabel(), "mainlevelpage");
    API::eventListener().send(GameType::MORE_GAME);
    EXPECT_FALSE(noNetworkDialogIsUp(game));
}

} // namespace
} // namespace pawkeep::test
