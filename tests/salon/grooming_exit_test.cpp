#include "runtime/input/pointer.h"
#include "salon/grooming_fixture.h"
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

using testing::Each;
using testing::Eq;

/// Leaving the salon from each grooming screen, in the middle of the work with the pointer still
/// held, takes everything of the screen away with it.
class LeavingMidWork : public testing::TestWithParam<int> {};

TEST_P(LeavingMidWork, LeavesNothingListeningSoundingOrHeld) {
    TestGame game;
    launchToStartPage(game);
    playToMenu(game);
    Stage& stage = game.stage();
    const std::size_t menuListeners = stage.listenerCount();
    for (int frame = 2;; ++frame) {
        SalonController& salon = pickSalon(game, GetParam());
        const Salon& rules = salon.salon();
        const SalonScreen screen = rules.steps.at(static_cast<std::size_t>(frame - 1));
        if (screen == SalonScreen::dressUp) {
            break;
        }
        SCOPED_TRACE("frame " + std::to_string(frame));
        while (salon.child("main").currentFrame() < frame) {
            salon._nextGame();
        }
        game.frames(2);
        const Point middle = salon.child("main.pet").stageBounds().center();
        game.move(middle);
        game.press(middle);
        game.glide(middle, middle + Point{120, 40}, 15);
        // A second finger takes Exit while the first is still down.
        const MovieClip& exit = *dynamic_cast<MovieClip*>(game.seen("btnExit"));
        game.press(game.reach(exit));
        game.frames(2);
        ASSERT_EQ(game.root().currentLabel(), "mainlevelpage");
        EXPECT_THAT(game.runtime().sounds().sounding(), Each(Eq("BgMusic")));
        EXPECT_NE(game.runtime().pointer().cursor(), Cursor::hidden);
        EXPECT_EQ(game.runtime().pointer().dragged(), nullptr);
        game.release(middle);
        game.frames(30);
        EXPECT_EQ(stage.listenerCount(), menuListeners);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSalons, LeavingMidWork, testing::Values(7, 18));

} // namespace
} // namespace pawkeep::test
