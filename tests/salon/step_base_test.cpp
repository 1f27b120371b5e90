/*
 * Checks what the grooming steps share, through a small step that only counts its frames of work.
 * Playing it prepares the pet, the bar and Next. A press anywhere makes it work once a frame until
 * it is released or disposed, and a full bar brings in Next, whose click raises NEXT_GAME.
 */
#include "runtime/input/pointer.h"
#include "salon/base_game_step.h"
#include "support/test_game.h"
#include "webgame/api.h"
#include "webgame/cursor_manager.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

// A cut-down screen in the text form that TestGame takes. The instance names matter, since the
// step and the tests look the children up by them.
constexpr const char* kFrame = R"(
symbol StepFrame
  clip Salon2Pet name=pet at=640,400
  clip ProgressBargame2 name=progressBar at=640,56
  clip SalonNextButton name=btnNext at=1126,690
)";

/// Counts its frames of work, and is done after three.
class CountingStep : public BaseGameStep {
public:
    void play(MovieClip& main) override {
        BaseGameStep::play(main);
        m_progressBar->setTotal(3);
    }
    // Lets a test ask for Next a second time from outside.
    void finish() { showNext(); }

    int worked = 0;

protected:
    void _enterFrame() override {
        // Worked goes up once for each call, so the tests read it as the number of frames in which
        // the step was active.
        ++worked;
        showProgessBar();
        m_progressBar->setValue(worked);
        if (m_progressBar->hasDone()) {
            showNext();
        }
    }
};

class StepBaseTest : public testing::Test, public Owner {
protected:
    StepBaseTest() {
        game.stage().addChild(frame);
        step->play(*frame);
        API::eventListener().add(GameType::NEXT_GAME, this, [this] { ++nextGames; });
    }

    MovieClip& next() { return frame->child("btnNext"); }

    // Must stay above the frame clip: members are built in order, and makeClip needs the StepFrame
    // symbol that the game is given here.
    TestGame game{{}, kFrame};
    Ref<MovieClip> frame = makeClip("StepFrame");
    std::shared_ptr<CountingStep> step = std::make_shared<CountingStep>();
    int nextGames = 0;
};

TEST_F(StepBaseTest, HidesNextAndTheBarAndShowsThePickedPet) {
    EXPECT_FALSE(next().visible());
    EXPECT_FALSE(frame->child("progressBar").visible());
    EXPECT_EQ(frame->child("pet").currentFrame(), 3);
}

TEST_F(StepBaseTest, WorksWhileThePointerIsHeldAnywhere) {
    game.press({20, 700});
    game.frames(2);
    game.release({20, 700});
    game.frames(2);
    EXPECT_EQ(step->worked, 2);
    EXPECT_TRUE(frame->child("progressBar").visible());

    // Next is shown just long enough to find a point on it that the pointer can reach, then hidden
    // again for the press.
    next().setVisible(true);
    const Point onNext = game.reach(next());
    next().setVisible(false);
    game.press(onNext);
    game.frames(1);
    game.press(onNext);
    game.frames(1);
    EXPECT_EQ(step->worked, 4) << "a press on Next counts, and a second press changes nothing";
}

TEST_F(StepBaseTest, ShowsNextOnceAndItsClickMovesOnOnce) {
    game.press({20, 700});
    game.frames(4);
    game.release({20, 700});
    EXPECT_TRUE(next().visible());
    EXPECT_FALSE(game.runtime().pointer().dragged());
    // Lets Next's animation move on, so that a repeated entrance would show as a different frame.
    game.frames(5);
    const int frameOfNext = next().currentFrame();
    step->finish();
    EXPECT_EQ(next().currentFrame(), frameOfNext) << "Next is not brought in again";

    game.frames(20);
    game.tap(next());
    game.tap(next());
    EXPECT_EQ(nextGames, 1);
}

TEST_F(StepBaseTest, DisposingWhileHeldStopsTheWorkAndClearsTheDrag) {
    // Sets up both kinds of drag by hand, so that dispose has something to clear.
    CursorManager::getInstance().isDrag = true;
    frame->child("pet").startDrag(true);
    game.press({20, 700});
    game.frames(1);
    step->dispose();
    step->dispose();
    game.frames(3);
    EXPECT_EQ(step->worked, 1);
    EXPECT_FALSE(CursorManager::getInstance().isDrag);
    EXPECT_EQ(game.runtime().pointer().dragged(), nullptr);
    // The release and a fresh tap come after disposal, and the count must stay at the one frame
    // worked before it.
    game.release({20, 700});
    game.tap({20, 700});
    EXPECT_EQ(step->worked, 1);
}

} // namespace
} // namespace pawkeep::test
