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
    // Wear something, and hold a worn item in the hand.
    if (MovieClip* strip = game.root().find("cont_mc.bgClip.main.panel.panel.c1")) {
        game.tap(*strip);
        game.wait(1200);
        game.tap(mainOf(controller).child("panel1.panel1.c1"));
        const Point hat =
            game.reach(mainOf(controller).child("pet").child(controller.salon().dressParts[0]));
        game.press(hat);
        game.glide(hat, {700, 380}, 5);
    } else {
        game.press({640, 420});
        game.frames(2);
    }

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

// The grooming screens have their own such test; these are the dress-up and the final show.
INSTANTIATE_TEST_SUITE_P(DressAndShow, ExitTest,
                         testing::Values(Leaving{2, 11}, Leaving{2, 12}, Leaving{3, 13},
                                         Leaving{3, 14}),
                         describe);

} // namespace
} // namespace pawkeep::test
