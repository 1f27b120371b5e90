#include "runtime/input/pointer.h"
#include "salon/btn_more_game.h"
#include "salon_fixture.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

/// Frames in which a swinging tool comes to rest.
constexpr int kSettling = 30;

struct HangingTool {
    SalonScreen screen;
    /// The tool's layers, on the main clip.
    std::vector<const char*> layers;
    /// How far what it gives off (the dryer's air) may drift off the stage.
    double drift = 0;
    /// Whether it hangs where the finger is over the pet (the clipper keeps off the paw).
    bool onTheFinger = true;
};

Rect drawingOf(const MovieClip& main, const HangingTool& tool) {
    Rect drawn = main.child<DisplayObject>(tool.layers.front()).stageBounds();
    for (const char* layer : tool.layers) {
        drawn = drawn.united(main.child<DisplayObject>(layer).stageBounds());
    }
    return drawn;
}

/// The More games button in the bottom-left corner, on the frames that have one.
std::optional<Rect> moreGamesOn(const MovieClip& main) {
    for (const Ref<DisplayObject>& child : main.children()) {
        if (child->visible() &&
            (child->name() == "btnMoreGame" || dynamic_cast<BtnMoreGame*>(child.get()))) {
            return child->stageBounds();
        }
    }
    return std::nullopt;
}

// Wherever the pointer rests, the tool that hangs on it stays wholly on the stage and leaves the
// buttons in the top corners and More games in the bottom-left one free to be seen and tapped.
// (On the way it may lean out a little as it swings.)
TEST(ToolReach, EveryHangingToolStaysOnTheStageAndOffTheCornerButtons) {
    const HangingTool tools[] = {{SalonScreen::sponge, {"sponge"}},
                                 {SalonScreen::shower, {"shower"}},
                                 {SalonScreen::towel, {"towel"}},
                                 {SalonScreen::dryer, {"dryer"}, 16},
                                 {SalonScreen::brush, {"brush"}},
                                 {SalonScreen::teeth, {"toothBrush"}},
                                 {SalonScreen::nails,
                                  {"petPaw.clip1", "petPaw.clip2", "petPaw.clip3", "petPaw.clip4"},
                                  0,
                                  false},
                                 {SalonScreen::petting, {"hands"}}};
    for (const int salon : {2, 3}) {
        TestGame game;
        SalonController& controller = openSalon(game, salon, 1);
        MovieClip& main = mainOf(controller);
        for (const HangingTool& tool : tools) {
            SCOPED_TRACE(testing::Message() << "salon " << salon << ", " << tool.layers.front());
            while (controller.currentStep() + 1 < controller.salon().frameOf(tool.screen)) {
                controller._nextGame();
            }
            game.frames(2);
            std::vector<Rect> corners = {
                main.child<DisplayObject>("btnExit").stageBounds(),
                game.root().child<DisplayObject>("btnSound").stageBounds()};
            if (const std::optional<Rect> moreGames = moreGamesOn(main)) {
                corners.push_back(*moreGames);
            }
            for (const Point rest : {Point{0, 0},
                                     {Stage::kWidth, 0},
                                     corners[0].center(),
                                     corners[1].center(),
                                     {Stage::kWidth - 200, 30},
                                     {200, 30},
                                     {0, Stage::kHeight},
                                     {60, 700},
                                     {120, 700},
                                     {150, 650},
                                     {Stage::kWidth, 400}}) {
                SCOPED_TRACE(testing::Message() << "pointer at " << rest.x << "," << rest.y);
                game.move(rest);
                game.frames(kSettling);
                // Less what is left of the swing's lean.
                const Rect drawn = drawingOf(main, tool).grown(-1);
                EXPECT_GE(drawn.x, -tool.drift);
                EXPECT_GE(drawn.y, -tool.drift);
                EXPECT_LE(drawn.right(), Stage::kWidth + tool.drift);
                EXPECT_LE(drawn.bottom(), Stage::kHeight + tool.drift);
                for (const Rect& corner : corners) {
                    EXPECT_FALSE(drawn.intersects(corner));
                }
                // On a corner button the pointer is in sight: a press there is never made blind.
                if (std::ranges::any_of(
                        corners, [rest](const Rect& corner) { return corner.contains(rest); })) {
                    EXPECT_NE(game.runtime().pointer().cursor(), Cursor::hidden);
                }
            }
            if (!tool.onTheFinger) {
                continue;
            }
            // Over the pet, away from the edges, it hangs where the finger is.
            const Point onPet{640, 420};
            game.move(onPet);
            game.frames(1);
            EXPECT_EQ(main.child<DisplayObject>(tool.layers.front()).localToGlobal({0, 0}), onPet);
            EXPECT_EQ(game.runtime().pointer().cursor(), Cursor::hidden);
        }
    }
}

} // namespace
} // namespace pawkeep::test
