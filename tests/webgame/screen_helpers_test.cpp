/*
 * Tests the helpers that change what a player sees: fading veils, a tool that hides over a button,
 * and a shrinking object. One fixture puts a button and a tool on the stage, and the tests advance
 * game time or move the pointer, then look at visibility, cursor and child counts. The checks come
 * in pairs around a moment, before and after it, to pin down when a change happens.
 */
#include "runtime/input/pointer.h"
#include "support/test_game.h"
#include "webgame/cursor_manager.h"
#include "webgame/dis_visible_change_help.h"
#include "webgame/fade_screen_help.h"
#include "webgame/math_utils.h"
#include "webgame/mouse_hide_help.h"

#include <gmock/gmock.h>

#include <numbers>

namespace pawkeep::test {
namespace {

constexpr const char* kScreen = R"(
symbol HelperScreen
  rect name=button at=1000,600 size=200,120 fill=#2FA86D
  ellipse name=tool at=300,300 size=80,80 fill=#FFD84D
)";

// The game is declared before the screen, because HelperScreen comes from its symbols, and so it
// is also destroyed after it.
class HelperTest : public testing::Test {
protected:
    HelperTest() { game.stage().addChild(screen); }

    DisplayObject& button() { return screen->child<DisplayObject>("button"); }
    DisplayObject& tool() { return screen->child<DisplayObject>("tool"); }

    TestGame game{{}, kScreen};
    Ref<MovieClip> screen = makeClip("HelperScreen");
};

TEST_F(HelperTest, FadesOverlapAndEachGoesByItself) {
    FadeScreenHelp::setStage(*screen);
    const int before = screen->numChildren();
    // The helper is a temporary that ends with this line; its veil must carry on without it.
    FadeScreenHelp().start();
    game.wait(1000);
    FadeScreenHelp().start();
    EXPECT_EQ(screen->numChildren(), before + 2);
    EXPECT_EQ(screen->getChildAt(before + 1).alpha(), 1) << "a new veil starts opaque, on top";
    // Now the first veil is 1600 ms old and gone, while the second is 600 ms old and stays. After
    // 1000 ms more the second has gone too.
    game.wait(600);
    EXPECT_EQ(screen->numChildren(), before + 1);
    game.wait(1000);
    EXPECT_EQ(screen->numChildren(), before);
}

TEST_F(HelperTest, HidesTheToolOverTheButtonAndBringsItBackOnlyWhileDragging) {
    Pointer& pointer = game.runtime().pointer();
    MouseHideHelp help;
    help.setData(button(), tool());
    for (const bool dragging : {true, false}) {
        // Shared by the whole process through getInstance; the last round leaves it false.
        CursorManager::getInstance().isDrag = dragging;
        // Hides the cursor in the helper's name, so the arrow over the button shows that the
        // helper gave it back.
        pointer.hide(&help);
        game.move({1100, 660});
        EXPECT_FALSE(tool().visible());
        EXPECT_EQ(pointer.cursor(), Cursor::arrow);
        // Off the button again: the tool and the hidden cursor return only in the round with
        // dragging.
        game.move({500, 300});
        EXPECT_EQ(tool().visible(), dragging);
        EXPECT_EQ(pointer.cursor() == Cursor::hidden, dragging);
        // The round without dragging leaves the tool hidden, which would spoil the check after
        // dispose.
        tool().setVisible(true);
    }
    help.dispose();
    game.move({1100, 660});
    EXPECT_TRUE(tool().visible());
}

TEST_F(HelperTest, ShrinksHidesAndThenRunsItsActionOnce) {
    int runs = 0;
    const auto action = std::make_shared<HandlerAction>([&runs] { ++runs; });
    const DisVisibleChangeHelp help(tool(), false, action);
    // The tool must still be visible at 300 ms and hidden at 700 ms, with the action run by then.
    game.wait(300);
    EXPECT_TRUE(tool().visible());
    EXPECT_EQ(runs, 0);
    game.wait(400);
    EXPECT_FALSE(tool().visible());
    EXPECT_EQ(tool().scaleX(), 0.5);
    EXPECT_EQ(runs, 1);
    // Time for a second run, which must not come.
    game.wait(1000);
    EXPECT_EQ(runs, 1);
}

TEST(MathUtils, KeepsItsOwnRoundedFactor) {
    // A factor rounded to 57.29578 gives this result. It is 1.5e-6 above 180, so the tolerance of
    // 1e-7 tells it from the exact conversion.
    EXPECT_NEAR(MathUtils::deg(std::numbers::pi), 180.0000015, 1e-7);
    EXPECT_NE(MathUtils::deg(std::numbers::pi), 180);
}

} // namespace
} // namespace pawkeep::test
