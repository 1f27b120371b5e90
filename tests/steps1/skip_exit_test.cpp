/*
 * Each case plays one care scene up to a chosen task, leaves it by the exit or the skip button,
 * and then checks that nothing of it is left. The cases come from everyWayOut, and describe names
 * them. The scene is held only through a Handle, so the test can see whether it has gone. The
 * pointer and the music controller are asked the same question once more time has run.
 */
#include "photo_walkthrough.h"
#include "runtime/input/pointer.h"
#include "support/journeys.h"
#include "webgame/music_controller.h"

#include <gtest/gtest.h>

namespace pawkeep::test {
namespace {

// What the care scenes can set sounding.
const std::vector<std::string> kSceneSounds{"Ca",   "Ca2", "Ca3",   "Pen",    "Chui",
                                            "Shua", "Jia", "Dong",  "Paipai", "Chi",
                                            "Yeti", "He",  "Xiao1", "Xiao2",  "Buzz"};

struct Leaving {
    int step;
    int task;
    bool byExit;
    bool inTheDelay;
};

// The suffix tells apart cases that share step and task: {3, 5, true, true} becomes
// Frame3Task5ExitInTheDelay. Test names must be unique within the suite.
std::string describe(const testing::TestParamInfo<Leaving>& info) {
    const Leaving& leaving = info.param;
    return "Frame" + std::to_string(leaving.step) + "Task" + std::to_string(leaving.task) +
           (leaving.byExit ? "Exit" : "Skip") + (leaving.inTheDelay ? "InTheDelay" : "");
}

class LeavingAScene : public testing::TestWithParam<Leaving> {};

// Whatever a scene was doing, or about to do, nothing of it acts, follows or sounds once it is
// left.
TEST_P(LeavingAScene, LeavesNothingBehind) {
    const Leaving leaving = GetParam();
    TestGame game;
    launchToStartPage(game);
    playToMenu(game);
    startPhotoGame(game, 1);
    MovieClip& main = photoMain(game);
    while (main.currentFrame() < leaving.step) {
        game.wait(300);
        game.tap("skipBtn");
    }
    // Tasks before the chosen one are completed, so for task 1 the loop does nothing and the scene
    // is left in its first task.
    for (int task = 1; task < leaving.task; ++task) {
        doTask(game);
    }
    Handle<MovieClip> scene = stoppedScene(game);
    if (leaving.inTheDelay && !finishTaskAndHold(game)) {
        GTEST_SKIP() << "this task plays on at once";
    }
    // The way out is found where a finger finds it, over whatever the scene shows.
    if (leaving.byExit) {
        game.tap("btnExit");
        EXPECT_TRUE(
            game.waitUntil([&] { return game.root().currentLabel() == "mainlevelpage"; }, 2000));
    } else {
        game.wait(250);
        game.tap("skipBtn");
        EXPECT_EQ(main.currentFrame(), leaving.step + 1);
    }
    // The pointer moves after the scene has gone, which gives a leftover drag something to follow,
    // and the wait lets late timers fire before the checks.
    game.glide({300, 300}, {900, 500}, 30);
    game.wait(1500);
    EXPECT_FALSE(scene) << "the scene lives on";
    EXPECT_EQ(game.runtime().pointer().dragged(), nullptr);
    for (const std::string& sound : kSceneSounds) {
        EXPECT_FALSE(MusicController::getInstance().isActive(sound)) << sound << " sounds on";
    }
    // A late timer of the old scene could advance the clip once more, so the frame is compared
    // again after the wait.
    if (!leaving.byExit) {
        EXPECT_EQ(main.currentFrame(), leaving.step + 1) << "the old scene took the game on";
    }
}

std::vector<Leaving> everyWayOut() {
    const std::vector<std::pair<int, int>> tasks{{2, 8}, {3, 18}, {4, 9}};
    std::vector<Leaving> ways;
    for (const auto& [step, count] : tasks) {
        for (int task = 1; task <= count; ++task) {
            // Parity gives each task both ways out, one during play and the other in the delay:
            // task 3 is skipped in play and left by the exit in the delay, task 4 the reverse.
            ways.push_back({step, task, task % 2 == 0, false});
            ways.push_back({step, task, task % 2 == 1, true});
        }
    }
    return ways;
}

INSTANTIATE_TEST_SUITE_P(EveryTask, LeavingAScene, testing::ValuesIn(everyWayOut()), describe);

} // namespace
} // namespace pawkeep::test
