#include "runtime/input/pointer.h"
#include "salon_fixture.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

/// Frames in which a swinging tool comes to rest.
constexpr int kSettling = 30;

struct HangingTool {
    SalonScreen screen;
    const char* name;
    /// How far what it gives off (the dryer's air) may drift off the stage.
    double drift = 0;
};

// Wherever the pointer rests, the tool that hangs on it stays wholly on the stage and leaves the
// buttons in the top corners free to be seen and tapped. (On the way it may lean out a little as
// it swings.)
TEST(ToolReach, EveryHangingToolStaysOnTheStageAndOffTheCornerButtons) {
    const HangingTool tools[] = {
        {SalonScreen::sponge, "sponge"}, {SalonScreen::shower, "shower"},
        {SalonScreen::towel, "towel"},   {SalonScreen::dryer, "dryer", 16},
        {SalonScreen::brush, "brush"},   {SalonScreen::teeth, "toothBrush"},
        {SalonScreen::petting, "hands"}};
    for (const int salon : {2, 3}) {
        TestGame game;
        SalonController& controller = openSalon(game, salon, 1);
        MovieClip& main = mainOf(controller);
        const Rect corners[] = {main.child<DisplayObject>("btnExit").stageBounds(),
                                game.root().child<DisplayObject>("btnSound").stageBounds()};
        for (const HangingTool& tool : tools) {
            SCOPED_TRACE(testing::Message() << "salon " << salon << ", " << tool.name);
            while (controller.currentStep() + 1 < controller.salon().frameOf(tool.screen)) {
                controller._nextGame();
            }
            game.frames(2);
            const auto& hanging = main.child<DisplayObject>(tool.name);
            for (const Point rest : {Point{0, 0},
                                     {Stage::kWidth, 0},
                                     corners[0].center(),
                                     corners[1].center(),
                                     {Stage::kWidth - 200, 30},
                                     {200, 30},
                                     {0, Stage::kHeight},
                                     {Stage::kWidth, 400}}) {
                SCOPED_TRACE(testing::Message() << "pointer at " << rest.x << "," << rest.y);
                game.move(rest);
                game.frames(kSettling);
                // Less what is left of the swing's lean.
                const Rect drawn = hanging.stageBounds().grown(-1);
                EXPECT_GE(drawn.x, -tool.drift);
                EXPECT_GE(drawn.y, -tool.drift);
                EXPECT_LE(drawn.right(), Stage::kWidth + tool.drift);
                EXPECT_LE(drawn.bottom(), Stage::kHeight + tool.drift);
                for (const Rect& corner : corners) {
                    EXPECT_FALSE(drawn.intersects(corner));
                }
                // On a corner button the pointer is in sight: a press there is never made blind.
                if (corners[0].contains(rest) || corners[1].contains(rest)) {
                    EXPECT_NE(game.runtime().pointer().cursor(), Cursor::hidden);
                }
            }
            // Over the pet, away from the edges, it hangs where the finger is.
            const Point onPet{640, 420};
            game.move(onPet);
            game.frames(1);
            EXPECT_EQ(hanging.localToGlobal({0, 0}), onPet);
            EXPECT_EQ(game.runtime().pointer().cursor(), Cursor::hidden);
        }
    }
}

} // namespace
} // namespace pawkeep::test
