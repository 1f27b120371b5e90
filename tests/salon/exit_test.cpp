#include "runtime/input/pointer.h"
#include "runtime/sound/sound_mixer.h"
#include "salon_fixture.h"
#include "webgame/cursor_manager.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

struct Leaving {
    int salon, step;
};

std::string describe(const testing::TestParamInfo<Leaving>& info) {
    return "Salon" + std::to_string(info.param.salon) + "Step" + std::to_string(info.param.step);
}

class ExitTest : public testing::TestWithParam<Leaving> {};

/// Leaves the salon from a step by a press on Exit that is still held, and finds nothing of the
/// step left behind once the menu shows: no listener, no sound but the music, no hidden pointer,
/// no drag.
TEST_P(ExitTest, LeavesNothingBehind) {
    TestGame game;
    launchToStartPage(game);
    playToMenu(game);
    const std::size_t menuListeners = game.stage().listenerCount();

    SalonController& controller = openSalonFromMenu(game, GetParam().salon, 1);
    while (controller.currentStep() < GetParam().step) {
        controller._nextGame();
    }
    game.wait(1600);
    // Whatever the step does with a held pointer, it is doing it.
    game.press({640, 420});
    game.glide({640, 420}, {700, 380}, 5);
    game.release({700, 380});
    game.press({640, 420});
    game.frames(2);

    controller.exitGame();
    EXPECT_EQ(game.stage().listenerCount(), menuListeners) << "the step has let go of the stage";
    const Point exit = game.reach(*game.seen("btnExit"));
    game.press(exit);
    game.frames(3);
    EXPECT_EQ(game.root().currentLabel(), "mainlevelpage");
    game.release(exit);
    game.wait(3000);

    Pointer& pointer = game.runtime().pointer();
    EXPECT_EQ(game.stage().listenerCount(), menuListeners);
    EXPECT_EQ(pointer.dragged(), nullptr);
    EXPECT_NE(pointer.cursor(), Cursor::hidden);
    EXPECT_FALSE(CursorManager::getInstance().isDrag);
    EXPECT_THAT(game.runtime().sounds().sounding(), testing::Each(testing::Eq("BgMusic")));
}

std::vector<Leaving> everyStep() {
    std::vector<Leaving> steps;
    for (int step = 1; step <= 12; ++step) {
        steps.push_back({2, step});
    }
    for (int step = 1; step <= 14; ++step) {
        steps.push_back({3, step});
    }
    return steps;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ExitTest, testing::ValuesIn(everyStep()), describe);

} // namespace
} // namespace pawkeep::test
