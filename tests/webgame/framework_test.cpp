/*
 * Tests the small framework pieces that the game's steps rest on: swinging, random picks, listener
 * bookkeeping, frame actions and the step controller. Most tests use fixed numbers or count calls,
 * so that a repeat or a leftover shows up as a wrong total. Those that need clips put them on the
 * empty stage of a TestGame and run its frames by hand.
 */
#include "support/test_game.h"
#include "webgame/array_utils.h"
#include "webgame/event_map.h"
#include "webgame/frame_utils.h"
#include "webgame/game_main_controller.h"
#include "webgame/shake_help.h"

#include <gmock/gmock.h>

#include <cmath>

namespace pawkeep::test {
namespace {

using testing::ElementsAre;

// The label sits on frame 3, so "middle" and 3 name the same frame.
constexpr const char* kReel = "symbol Reel frames=5\n  label middle 3\n";

TEST(Swing, SwingsPastUprightAndSettles) {
    Swing swing({.pull = 0.6, .keep = 0.5});
    EXPECT_NEAR(swing.follow(0), 360, 1e-4);
    // The speeds can be worked out by hand: half the old speed plus 0.6 of the distance left.
    // After a first speed of 6, 4 of the 10 are left, and 0.5 * 6 + 0.6 * 4 = 5.4.
    for (const auto& [speed, rotation] :
         {std::pair(6.0, 369.73), {5.4, 368.77}, {1.86, 363.04}, {-1.026, 358.32}}) {
        EXPECT_NEAR(swing.follow(10), rotation, 0.005);
        EXPECT_NEAR(swing.speed(), speed, 1e-9);
    }
}

TEST(ShakeHelp, HandsItsSpeedOnAndSetsOnlyAReplacedClipUpright) {
    TestGame game;
    MovieClip& first = game.stage().addChild(make<MovieClip>());
    MovieClip& second = game.stage().addChild(make<MovieClip>());
    // Brings a rotation near 360 down to a lean around 0: 369.73 becomes 9.73.
    const auto lean = [](const MovieClip& clip) { return std::remainder(clip.rotation(), 360); };
    ShakeHelp& shake = ShakeHelp::getInstance();
    shake.setShakeData(first);
    first.setX(10);
    game.frames(1);
    EXPECT_NEAR(lean(first), 12.9, 0.05);

    shake.setShakeData(second);
    game.frames(1);
    EXPECT_EQ(first.rotation(), 0);
    // The second clip has not moved, so its lean can only come from the speed built up by the
    // first.
    EXPECT_NEAR(lean(second), 5.2, 0.05);

    shake.stop();
    shake.setShakeData(first);
    game.frames(5);
    // After stop the second clip no longer counts as replaced, so it keeps its lean instead of
    // being set upright.
    EXPECT_NEAR(lean(second), 5.2, 0.05);
}

TEST(ArrayUtils, NeverDrawsTheLastItemUnlessAllAreWanted) {
    // Stands for the top of the random range, where the last item would be drawn if it could be.
    const auto highest = [] { return 0.999; };
    std::vector list{1, 2, 3, 4};
    EXPECT_THROW(ArrayUtils::getRandomList(list, 5, highest), std::out_of_range);
    EXPECT_THAT(ArrayUtils::getRandomList(list, 4, highest), ElementsAre(1, 2, 3, 4));
    // The picks match 0.999 times one less than the size, rounded down: index 2 of four items, 1
    // of three, 0 of two. They are taken out of the list, which leaves 4; asking for all four left
    // it whole.
    EXPECT_THAT(ArrayUtils::getRandomList(list, 3, highest), ElementsAre(3, 2, 1));
    EXPECT_THAT(list, ElementsAre(4));
}

struct Counter : Owner {
    void count() { ++calls; }
    int calls = 0;
};

TEST(EventMap, KeepsAListenerOnceAndRemovesItEitherWay) {
    EventDispatcher bell;
    Counter counter;
    EventMap map;
    // "ring" is added twice on purpose: one dispatch must still make one call.
    for (const char* type : {"ring", "ring", "knock"}) {
        map.addListener(bell, type, &counter, &Counter::count);
    }
    map.removeListener(bell, "knock", &counter, &Counter::count);
    bell.dispatchEvent("ring");
    bell.dispatchEvent("knock");
    map.removeAllListener();
    // Nothing listens by now, so the total stays at the one call from the first ring.
    bell.dispatchEvent("ring");
    EXPECT_EQ(counter.calls, 1);
}

TEST(FrameUtils, RunsAnActionOnceHoweverOftenItWasRegistered) {
    TestGame game({}, kReel);
    MovieClip& reel = game.stage().addChild(makeClip("Reel"));
    Counter counter;
    FrameUtils::frameHandler(reel, "middle", HandlerAction(&Counter::count, &counter));
    FrameUtils::frameHandler(reel, 3, HandlerAction(&Counter::count, &counter));
    // Twelve frames are more than two rounds of the reel, so an action that stayed registered
    // would run again.
    game.frames(12);
    EXPECT_EQ(counter.calls, 1);
}

// Writes to a diary that it doesn't own, so the entries remain after the step is gone.
struct DiaryStep : IGameStep {
    explicit DiaryStep(std::vector<std::string>& lines) : diary(lines) {}
    void play(MovieClip& main) override { diary.push_back(std::to_string(main.currentFrame())); }
    void dispose() override { diary.emplace_back("disposed"); }
    std::vector<std::string>& diary;
};

struct DiaryFactory : IStepFactory {
    StepClass getClassNameByStep(int /*step*/) override {
        // Ignores the step number, so the diary tells steps apart by the frame they are played on.
        // The lambda holds this factory, which must outlive it.
        return [this] { return std::make_shared<DiaryStep>(diary); };
    }
    std::vector<std::string> diary;
};

TEST(GameMainController, PlaysNumberedStepsUntilItsGameLeavesTheStage) {
    TestGame game({}, kReel);
    const Ref<MovieClip> main = makeClip("Reel");
    game.stage().addChild(main);
    DiaryFactory factory;
    GameMainController controller;
    controller.setGameDate(*main, 5, "test", factory);
    BusEventListener& bus = API::eventListener();
    // Step 1 plays on frame 2 and step 3 on frame 4. The message without a number adds no frame to
    // the diary.
    bus.send(GameType::NEXT_GAME, 1);
    bus.send(GameType::NEXT_GAME);
    bus.send(GameType::NEXT_GAME, 3);
    main->removeFromParent();
    // Comes after the clip has left the stage, so it must not add a "3".
    bus.send(GameType::NEXT_GAME, 2);
    EXPECT_THAT(factory.diary, ElementsAre("2", "disposed", "4", "disposed"));
}

} // namespace
} // namespace pawkeep::test
