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

/// Whether what the pointer drags is seen, all its parents shown.
bool draggedIsSeen(const Pointer& pointer) {
    for (const DisplayObject* each = pointer.dragged(); each != nullptr; each = each->parent()) {
        if (!each->visible()) {
            return false;
        }
    }
    return pointer.dragged() != nullptr;
}

/// On every screen of the salon, with the pointer over the pet, then over the sound button and
/// under the leave dialog: the system pointer hides only while a tool is seen in its place.
class ThePointer : public testing::TestWithParam<int> {};

TEST_P(ThePointer, ShowsWheneverNothingIsSeenFollowingIt) {
    TestGame game;
    launchToStartPage(game);
    playToMenu(game);
    SalonController& salon = pickSalon(game, GetParam());
    const Pointer& pointer = game.runtime().pointer();
    const auto hidden = [&] { return pointer.cursor() == Cursor::hidden; };
    const int last = static_cast<int>(salon.salon().steps.size());
    int toolScreens = 0;
    for (int frame = 2; frame <= last; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        while (salon.child("main").currentFrame() < frame) {
            salon._nextGame();
        }
        game.frames(2);
        const Point middle = salon.child("main").stageBounds().center() + Point{0, 60};
        game.glide(middle + Point{-80, 0}, middle, 8);
        EXPECT_TRUE(!hidden() || draggedIsSeen(pointer)) << "over the pet";
        toolScreens += hidden() ? 1 : 0;

        // Over Next and away, as at the end of the work.
        if (MovieClip* next = salon.find("main.btnNext")) {
            const bool nextShown = next->visible();
            next->setVisible(true);
            const Point onNext = game.reach(*next);
            game.glide(middle, onNext, 8);
            EXPECT_TRUE(!hidden() || draggedIsSeen(pointer)) << "over Next";
            game.glide(onNext, middle, 8);
            next->setVisible(nextShown);
            EXPECT_TRUE(!hidden() || draggedIsSeen(pointer)) << "away from Next";
        }

        const Point sound = game.root().child("btnSound").stageBounds().center();
        game.glide(middle, sound, 8);
        EXPECT_FALSE(hidden()) << "over the sound button, laid over the tool";
        game.glide(sound, middle, 8);

        game.runtime().keyPress(Key::back);
        game.frames(2);
        EXPECT_FALSE(hidden()) << "under the leave dialog";
        game.tap("leaveui_no");
        game.glide(pointer.position(), middle, 8);
        EXPECT_TRUE(!hidden() || draggedIsSeen(pointer)) << "once the dialog is gone";
    }
    EXPECT_GE(toolScreens, 6) << "the tools hang in the pointer's place";
}

INSTANTIATE_TEST_SUITE_P(BothSalons, LeavingMidWork, testing::Values(7, 18));
INSTANTIATE_TEST_SUITE_P(BothSalons, ThePointer, testing::Values(5, 15));

} // namespace
} // namespace pawkeep::test
