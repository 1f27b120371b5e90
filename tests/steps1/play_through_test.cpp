/*
 * Plays the photo game from launch to replay once for each of four pets, by pointer and without
 * Skip. The three care scenes come first, each left through Next, then the dressing screen, where
 * one item comes from the menu and one from the wardrobe. The show must wear both, and Replay must
 * lead back to the start page.
 */
#include "photo_walkthrough.h"
#include "steps1/game_main1.h"
#include "support/journeys.h"

#include <gtest/gtest.h>

namespace pawkeep::test {
namespace {

// In milliseconds, and equal to the default patience of doTask.
constexpr double kLongestTask = 30000;

void expectTasksDone(const std::vector<Task>& tasks, const std::string& scene) {
    for (const Task& task : tasks) {
        SCOPED_TRACE(scene + " frame " + std::to_string(task.frame));
        EXPECT_LE(task.milliseconds, kLongestTask);
        // A task without a bar passes too, since both numbers are then 0.
        EXPECT_EQ(task.barFrame, task.barFrames) << "the bar is not full";
    }
}

class PlayThrough : public testing::TestWithParam<int> {};

// Every pet, from the picker through every task to the start page again, without Skip.
TEST_P(PlayThrough, EveryTaskToReplay) {
    const int pet = GetParam();
    TestGame game;
    launchToStartPage(game);
    playToMenu(game);
    startPhotoGame(game, pet);
    EXPECT_EQ(GameMain1::playerIndex(), pet);

    const std::vector<std::string> scenes{"TT82copy_260", "TT133_330", "TT225_410"};
    for (std::size_t step = 0; step < scenes.size(); ++step) {
        ASSERT_EQ(stoppedScene(game).symbolName(), scenes[step]);
        const std::vector<Task> tasks = playScene(game);
        expectTasksDone(tasks, scenes[step]);
        // The care scenes stand on main frames 2 to 4, so step 0 with pet 1 gives
        // photo_pet1_scene2.
        game.keepPicture("photo_pet" + std::to_string(pet) + "_scene" + std::to_string(step + 2));
        ASSERT_TRUE(game.waitUntil([&] { return game.seen("nextBtn") != nullptr; }, 1000));
        game.tap("nextBtn");
    }

    MovieClip& main = photoMain(game);
    ASSERT_EQ(main.currentFrame(), 5);
    game.wait(2000);
    game.tap(main.child("panel.panel.c1"));
    // The item panel rides in after the tap and is still moving after 650 ms, so its items are
    // tapped only once it rests.
    game.wait(1500);
    game.tap(main.child("panel1.panel1.c3"));
    EXPECT_EQ(main.child("stepMC1.Show.LV0").currentFrame(), 3);
    game.tap(main.child("stepMC1.List.btn1"));
    game.tap(main.child("stepMC1.List.List.mc.a5"));
    EXPECT_EQ(main.child("stepMC1.Show.LV1").currentFrame(), 5);
    reachShow(game);
    ASSERT_EQ(main.currentFrame(), 6);
    EXPECT_EQ(main.child("Show").currentFrame(), pet);
    EXPECT_EQ(main.child("Show.LV0").currentFrame(), 3);
    EXPECT_EQ(main.child("Show.LV1").currentFrame(), 5);
    // Nothing here picks LV25 itself: it follows LV1, so a5 sets both to frame 5.
    EXPECT_EQ(main.child("Show.LV25").currentFrame(), 5);
    game.keepPicture("photo_pet" + std::to_string(pet) + "_show");

    game.tap("btnReplay");
    EXPECT_TRUE(game.waitUntil([&] { return game.root().currentLabel() == "startpage"; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(Pets, PlayThrough, testing::Values(1, 2, 3, 4));

} // namespace
} // namespace pawkeep::test
