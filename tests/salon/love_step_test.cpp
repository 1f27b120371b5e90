/*
 * Checks the petting screens of both salons, where the pointer must be held on a spot that the
 * step hands out as target(). Salon 2 wants eight held frames there and shows Next from the start,
 * while salon 3 wants one and keeps Next back until then. The later tests cover what Next does
 * around the search: its replayed entrance, a press left over from the screen before, and the hand
 * that hides while the pointer is on it.
 */
#include "runtime/input/pointer.h"
#include "salon/grooming_fixture.h"
#include "salon/steps/love_step.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"
#include "webgame/music_name_defined.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

// The target is dereferenced, so this may be asked only while the spot is still to be found.
Point spotOf(const GroomingScreen& screen) {
    const auto& step = dynamic_cast<const LoveStep&>(screen.step());
    return step.target()->localToGlobal({0, 0});
}

TEST(LoveStep, Salon2CountsHeldFramesOnTheSpotAcrossPresses) {
    TestGame game;
    GroomingScreen screen(game, salon2(), SalonScreen::petting);
    const auto& step = dynamic_cast<const LoveStep&>(screen.step());
    const Point spot = spotOf(screen);
    // Seven frames leave the spot one short. The count outlives the release, so a single frame of
    // a second press makes 7 + 1 = 8 and the target becomes null.
    screen.hold(spot, 7);
    EXPECT_EQ(step.target()->hitTestTime, 7);
    screen.hold(spot, 1);
    EXPECT_EQ(step.target(), nullptr);
}

TEST(LoveStep, Salon3FindsTheSpotInOneHeldFrameWithAHeartOnThePet) {
    TestGame game;
    GroomingScreen screen(game, salon3(), SalonScreen::petting);
    EXPECT_FALSE(screen.nextShown());
    PlayCounter love(MusicNameDefined::LOVE);
    screen.hold(spotOf(screen), 1);
    love.look();
    EXPECT_EQ(love.plays(), 1);
    EXPECT_EQ(screen.pet().childrenOf<MovieClip>().back()->symbolName(), "Heart");
    EXPECT_EQ(screen.bar().value(), 1);
    EXPECT_TRUE(screen.nextShown());
    EXPECT_FALSE(screen.main().child("hands").visible());
    game.wait(300);
    EXPECT_GT(screen.bar().scaleX(), 0.5);
    game.wait(1000);
    EXPECT_EQ(screen.bar().scaleX(), 0); // shrunk away half a second later
}

TEST(LoveStep, Salon2ReplaysNextASecondAfterTheSpotUnlessTheStepHasEnded) {
    for (const bool leaveEarly : {false, true}) {
        SCOPED_TRACE(leaveEarly);
        TestGame game;
        GroomingScreen screen(game, salon2(), SalonScreen::petting);
        // Next is already in sight here, so only its sound can tell that it was brought in again.
        ASSERT_TRUE(screen.nextShown());
        PlayCounter pop(MusicNameDefined::BTN_show);
        screen.hold(spotOf(screen), 8);
        // Half a second lies between finding the spot and the replay, so a dispose at this point
        // has to cancel a replay that is still pending.
        game.wait(500);
        if (leaveEarly) {
            screen.step().dispose();
        }
        for (int frame = 0; frame < 30; ++frame) {
            game.frames(1);
            pop.look();
        }
        EXPECT_EQ(pop.plays(), leaveEarly ? 0 : 1);
    }
}

TEST(LoveStep, TheTapThatOpenedTheScreenDoesNotEndIt) {
    TestGame game;
    GroomingScreen screen(game, salon2(), SalonScreen::petting, [&](MovieClip& main) {
        // The press that moved the salon here came down on the same Next button.
        game.press(game.reach(main.child("btnNext")));
    });
    game.release(game.reach(screen.main().child("btnNext")));
    game.frames(1);
    screen.hold(spotOf(screen), 8);
    EXPECT_EQ(dynamic_cast<const LoveStep&>(screen.step()).target(), nullptr);
}

TEST(LoveStep, TheHandGivesWayToNextUnderThePointer) {
    // The screen opens with the finger still on the Next that brought it here.
    TestGame game;
    GroomingScreen screen(game, salon2(), SalonScreen::petting,
                          [&](MovieClip& main) { game.move(game.reach(main.child("btnNext"))); });
    game.frames(1);
    const DisplayObject& hand = screen.main().child("hands");
    const Pointer& pointer = game.runtime().pointer();
    const Point onNext = pointer.position();
    const Point onPet = screen.pet().stageBounds().center();
    EXPECT_FALSE(hand.visible());
    EXPECT_NE(pointer.cursor(), Cursor::hidden);
    // The same hand must come back over the pet and go again over Next, so its visibility follows
    // the pointer and is not settled once at the start.
    game.glide(onNext, onPet, 8);
    EXPECT_TRUE(hand.visible());
    EXPECT_EQ(pointer.cursor(), Cursor::hidden);
    game.glide(onPet, onNext, 8);
    EXPECT_FALSE(hand.visible());
    EXPECT_NE(pointer.cursor(), Cursor::hidden);
}

} // namespace
} // namespace pawkeep::test
