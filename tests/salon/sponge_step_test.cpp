#include "salon/grooming_fixture.h"
#include "salon/tools/bubbles.h"
#include "salon/tools/dryer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace pawkeep::test {
namespace {

HangingTool& hangOnStage(TestGame& game, const std::string& symbol) {
    const Ref<HangingTool> tool = makeClip<HangingTool>(symbol);
    tool->setPosition(400, 300);
    return game.stage().addChild(tool);
}

struct SwingCase {
    const char* tool;
    double rotation;
    bool resting;
};

TEST(HangingTool, LeansByItsOwnSwingAndTheSlowOnesRestOnTheirFirstFrame) {
    for (const SwingCase& test : {SwingCase{"Sponge", 372.875, false},
                                  {"Brush", 372.875, false},
                                  {"Towel", 362.127, true},
                                  {"Salon2Dryer", 362.127, true}}) {
        SCOPED_TRACE(test.tool);
        TestGame game;
        HangingTool& tool = hangOnStage(game, test.tool);
        tool.gotoAndPlay(2);
        tool.setX(410);
        game.frames(1);
        EXPECT_NEAR(tool.rotation(), test.rotation, 0.001);
        EXPECT_EQ(!tool.isPlaying(), test.resting);
    }
}

struct RubCase {
    const char* tool;
    double stride; ///< How far it moves in each frame.
    bool overPet;
    int plays;
};

TEST(HangingTool, SoundsOnlyWhenRubbedBriskly) {
    // Nine held frames. The sponge counts brisk frames; brush and towel count every frame over
    // the pet, and sound on a brisk one that the count finds at a multiple.
    for (const RubCase& test : {RubCase{"Sponge", 12, false, 3},
                                {"Sponge", 9, false, 0},
                                {"Brush", 12, true, 3},
                                {"Brush", 12, false, 0},
                                {"Brush", 0, true, 0},
                                {"Towel", 12, true, 2}}) {
        SCOPED_TRACE(std::string(test.tool) + " " + std::to_string(test.stride));
        TestGame game;
        HangingTool& tool = hangOnStage(game, test.tool);
        tool.setIsMouseDown(true);
        tool.setHasTest(test.overPet);
        PlayCounter sound(test.tool == std::string("Sponge")  ? "sponge"
                          : test.tool == std::string("Brush") ? "brush"
                                                              : "towel");
        for (int frame = 0; frame < 9; ++frame) {
            tool.setX(tool.x() + (frame % 2 == 0 ? test.stride : -test.stride));
            game.frames(1);
            sound.look();
        }
        EXPECT_EQ(sound.plays(), test.plays);
    }
}

TEST(FoamBubble, RestsAtFullStrengthThenFadesAndGoes) {
    TestGame game;
    Sprite& head = game.stage().addChild(make<Sprite>());
    const Ref<FoamBubble> foam = makeClip<FoamBubble>("FoamBubble");
    head.addChild(foam);
    EXPECT_GE(foam->scaleX(), 0.3);
    EXPECT_LT(foam->scaleX(), 0.7);
    const int rest = foam->countdown();
    ASSERT_GE(rest, 100);
    ASSERT_LT(rest, 150);
    game.frames(rest);
    EXPECT_EQ(foam->alpha(), 1);
    game.frames(18);
    EXPECT_NE(foam->parent(), nullptr);
    game.frames(3);
    EXPECT_EQ(foam->parent(), nullptr);
}

} // namespace
} // namespace pawkeep::test
