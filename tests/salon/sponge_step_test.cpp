/*
 * Checks the tools that hang from the pointer, the foam they leave and the sponge screens built on
 * them. The first tests drive a tool directly on the stage, setting its position and flags by
 * hand, to pin down its lean, its resting and its rubbing sound. The step tests then hold the
 * pointer on a real screen, where each held frame adds a bubble and can reach one box, until the
 * salon's goal is met and the sponge goes away.
 */
#include "runtime/input/pointer.h"
#include "salon/grooming_fixture.h"
#include "salon/kit_boxes.h"
#include "salon/tools/bubbles.h"
#include "salon/tools/dryer.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"

#include <gmock/gmock.h>

#include <cmath>

namespace pawkeep::test {
namespace {

// The local reference ends with this function. The stage keeps the tool alive, so the result is
// good for as long as the tool stays there.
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
        // Starts the tool playing away from its first frame, so that coming to rest shows as a
        // change.
        tool.gotoAndPlay(2);
        tool.setX(410);
        game.frames(1);
        EXPECT_NEAR(tool.rotation(), test.rotation, 0.001);
        EXPECT_EQ(!tool.isPlaying(), test.resting);
    }
}

// Strides of 12 and 9 lie on either side of what counts as brisk for the sponge: nine frames at 12
// sound three times, at 9 not at all.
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
        // No step runs here, so the test itself says that the pointer is held and whether the tool
        // is over the pet.
        tool.setIsMouseDown(true);
        tool.setHasTest(test.overPet);
        PlayCounter sound(test.tool == std::string("Sponge")  ? "sponge"
                          : test.tool == std::string("Brush") ? "brush"
                                                              : "towel");
        for (int frame = 0; frame < 9; ++frame) {
            // Alternates between two places, such as 400 and 412, so the tool covers the full
            // stride each frame without wandering off.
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
    // The rest differs from bubble to bubble, from 100 to 149 frames, so the test reads it instead
    // of assuming a length.
    const int rest = foam->countdown();
    ASSERT_GE(rest, 100);
    ASSERT_LT(rest, 150);
    game.frames(rest);
    EXPECT_EQ(foam->alpha(), 1);
    // The fade ends between 18 and 21 frames after the rest.
    game.frames(18);
    EXPECT_NE(foam->parent(), nullptr);
    game.frames(3);
    EXPECT_EQ(foam->parent(), nullptr);
}

// The goal is the bar's expected total for that many boxes. It is a share of them that comes to 0
// when there are few, as with 2 in salon 2 or 6 in salon 3.
struct Goal {
    const Salon& salon;
    std::size_t boxes;
    int goal;
};

TEST(SpongeStep, NeedsEachSalonsShareOfTheBoxesAndAGoalOfNoneEndsAtTheFirstBubble) {
    for (const Goal& test :
         {Goal{salon2(), 2, 0}, {salon2(), 10, 4}, {salon3(), 6, 0}, {salon3(), 20, 3}}) {
        SCOPED_TRACE(std::to_string(test.salon.number) + ": " + std::to_string(test.boxes));
        TestGame game;
        // The boxes are cut down before the step starts, because its goal is taken from those it
        // finds then.
        GroomingScreen screen(game, test.salon, SalonScreen::sponge, [&](MovieClip& main) {
            keepOnly<SalonBox>(main.child("pet"), test.boxes);
        });
        EXPECT_EQ(screen.bar().total(), test.goal);
        // Over the wash area, between the boxes.
        const Point face = screen.pet().localToGlobal({0, -40});
        screen.hold(face, 1);
        EXPECT_EQ(screen.nextShown(), test.goal == 0);
    }
}

TEST(SpongeStep, LathersEveryHeldFrameAndReachesOneBoxAFrame) {
    TestGame game;
    GroomingScreen screen(game, salon2(), SalonScreen::sponge);
    MovieClip& bubbles = screen.main().child("blankMC");
    const Point face = screen.pet().localToGlobal({0, -40});
    // Holding still is enough to lather: five frames in one place give five bubbles.
    screen.hold(face, 5);
    EXPECT_EQ(bubbles.childrenOf<Bubble>().size(), 5U);

    // The tail lifts when its box is reached.
    const auto& tailBox = *screen.pet().childrenOf<TailBox>().front();
    // Holding on the face may already have reached a box, so the next check compares with this
    // value and not with 0.
    const int reached = screen.bar().value();
    screen.hold(tailBox.localToGlobal({20, 20}), 1);
    const MovieClip& tail = screen.pet().child("tail");
    EXPECT_EQ(tail.currentFrame(), tail.totalFrames() - 1);
    EXPECT_EQ(screen.bar().value(), reached + 1);
}

// Done, the sponge goes: the lathered pet is in sight and the pointer shows.
TEST(SpongeStep, OnceDoneTheSpongeGoesAndEachPressAddsOneBubbleMore) {
    TestGame game;
    // With no boxes left the goal is 0, so the first held frame completes the step.
    GroomingScreen screen(game, salon3(), SalonScreen::sponge,
                          [](MovieClip& main) { keepOnly<SalonBox>(main.child("pet"), 0); });
    MovieClip& bubbles = screen.main().child("blankMC");
    const auto& sponge = screen.main().child<DisplayObject>("sponge");
    const Point face = screen.pet().localToGlobal({0, -40});
    // The first of the ten frames adds a bubble and ends the work, and the other nine add none.
    // The second hold again adds one, which makes two.
    screen.hold(face, 10);
    EXPECT_TRUE(screen.nextShown());
    EXPECT_EQ(bubbles.childrenOf<Bubble>().size(), 1U);
    EXPECT_FALSE(sponge.visible());
    EXPECT_NE(game.runtime().pointer().dragged(), &sponge);
    EXPECT_NE(game.runtime().pointer().cursor(), Cursor::hidden);
    screen.hold(face, 10);
    EXPECT_EQ(bubbles.childrenOf<Bubble>().size(), 2U);
}

} // namespace
} // namespace pawkeep::test
