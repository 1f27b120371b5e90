/*
 * Pins down how movie clips play: when children appear, in which order frame scripts run, and what
 * survives a jump between frames. Clips built from a small symbol text write their name and frame
 * into a shared list of notes, and the tests compare that list with the expected order. Bindings
 * must be in place before a clip is made, and show() empties the notes so that the scripts of the
 * first frame do not count.
 */
#include "runtime/motion/tweens.h"
#include "runtime/symbols/symbol_classes.h"
#include "runtime/time/timer.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

// The placement "spanning" is missing on frame 5 alone, so crossing that frame ends one object and
// starts another. Its keys move it evenly from frame 1 to 11: on frame 6 it has gone 5/10 of the
// way, to 50,25, and on frame 7 6/10, to 60,30.
constexpr const char* kSymbols = R"(
symbol TestPart frames=3
symbol TestTwin like=TestPart
symbol TestHolder frames=11
  label middle 3
  stop 11
  rect name=back size=10,10 frames=3-
  clip TestPart name=spanning frames=1-4,6-
    key 1 at=0,0
    key 11 at=100,50
  clip TestTwin name=late frames=3
symbol TestLoop frames=5
  goto 4 2
  clip TestPart name=follower follow
)";

/// Notes each frame script that it runs.
class Teller : public MovieClip {
public:
    Teller(const ClipArt& art, Notes* notes) : MovieClip(art) {
        for (int frame = 1; frame <= totalFrames(); ++frame) {
            // The frame is captured by value, but the name is read when the script runs, so
            // renaming a clip changes its later notes.
            addFrameScript(frame, [=, this] { notes->push_back(name() + std::to_string(frame)); });
        }
    }
};

struct Timeline : testing::Test {
    Timeline() {
        // TestTwin has no binding here, yet its clips write notes too: being like TestPart, it
        // takes that symbol's class as well. A test may still bind TestTwin to a class of its own.
        runtime().classes().bind<Teller>("TestPart", &notes);
        runtime().classes().bind<Teller>("TestHolder", &notes);
        holder = makeClip("TestHolder");
        holder->setName("holder");
    }

    void show() {
        game.stage().addChild(holder);
        notes.clear();
    }

    test::TestGame game{{}, kSymbols};
    Notes notes;
    Ref<MovieClip> holder;
};

TEST_F(Timeline, AClipHasItsChildrenAtOnceAndRunsScriptsWhenItFirstJoinsTheStage) {
    EXPECT_NE(holder->find("spanning"), nullptr);
    game.frames(2);
    EXPECT_TRUE(notes.empty());

    game.stage().addChild(holder);
    holder->removeFromParent();
    game.stage().addChild(holder);

    // Nothing ran off the stage, the child's script came before its parent's, and joining a second
    // time repeated neither.
    EXPECT_THAT(notes, ElementsAre("spanning1", "holder1"));
}

TEST_F(Timeline, GoingToAFrameRunsTheNewChildrensScriptsAndThenItsOwn) {
    show();
    holder->gotoAndStop("middle");
    // The label "middle" is frame 3, so this goes to the frame already shown and must not run its
    // scripts again.
    holder->gotoAndStop(3);
    EXPECT_THAT(notes, ElementsAre("late1", "holder3"));
    // Depth follows the order in the symbol text, not the order of arrival: "back" only appears on
    // frame 3 but lies beneath "spanning".
    EXPECT_EQ(holder->getChildAt(0).name(), "back");

    // Frames out of range are clamped to 1 and 11. The label is the last one reached, so frame 11
    // still reports "middle".
    holder->gotoAndStop(99);
    EXPECT_EQ(holder->currentFrame(), 11);
    EXPECT_EQ(holder->currentLabel(), "middle");
    holder->gotoAndStop(0);
    EXPECT_EQ(holder->currentFrame(), 1);
}

TEST_F(Timeline, ASpanningPlacementIsOneObjectAndCodeKeepsWhatItSets) {
    show();
    const Handle<MovieClip> spanning = holder->child("spanning");
    const Handle<Sprite> added = holder->addChild(make<Sprite>());
    spanning->setY(7);

    holder->gotoAndStop(7);
    EXPECT_EQ(holder->find("spanning"), spanning.get());
    // The timeline's keys still move x to 60, while y keeps the 7 that code set instead of the 30
    // the keys would give.
    EXPECT_EQ(spanning->position(), (Point{60, 7}));

    holder->gotoAndStop(5);
    holder->gotoAndStop(6);
    // Frame 5 has no "spanning", so the old object is gone and its handle reads as empty. Frame 6
    // makes a fresh one, which knows nothing of the y set earlier. The sprite added by code stays
    // on top throughout.
    EXPECT_FALSE(spanning);
    EXPECT_EQ(holder->child("spanning").position(), (Point{50, 25}));
    EXPECT_EQ(holder->children().back().get(), added.get());
}

TEST_F(Timeline, PlayheadsMoveOnceAFrameAndHonourStopsAndJumps) {
    show();
    game.frames(2);
    // The parent moves first. On frame 3 its new child runs its opening script, then the parent
    // its own, then the older child moves. The new child does not move on in the frame it was born
    // in: there is no "late2".
    EXPECT_THAT(notes, ElementsAre("holder2", "spanning2", "late1", "holder3", "spanning3"));
    game.frames(20);
    EXPECT_EQ(holder->currentFrame(), 11);

    MovieClip& loop = game.stage().addChild(makeClip("TestLoop"));
    game.frames(4);
    // The loop shows 2, 3 and 4 and then returns to 2 instead of reaching 5. Its follower stands
    // on the same frame as its parent.
    EXPECT_EQ(loop.currentFrame(), 2);
    EXPECT_EQ(loop.child("follower").currentFrame(), 2);
}

// The playheads that move are found only where some clip moves, so each way of moving a clip
// about, or of starting and stopping it, must leave it found.
TEST_F(Timeline, APlayheadMovesWhereverItsClipIsPutAndWhenItIsStartedAgain) {
    // Holding this reference keeps the inner sprite alive while it has no parent, so that it can
    // be put back.
    const Ref<Sprite> kept = make<Sprite>();
    Sprite& outer = game.stage().addChild(make<Sprite>());
    Sprite& inner = outer.addChild(kept);
    Sprite& other = game.stage().addChild(make<Sprite>());
    const Ref<MovieClip> part = makeClip("TestPart");
    // Each check builds on the frame the last one left. The clip has three frames, so a step from
    // 3 wraps to 1, and an unchanged number means that the playhead stood still.
    const auto after = [&](int frames) {
        game.frames(frames);
        return part->currentFrame();
    };
    inner.addChild(part);
    EXPECT_EQ(after(1), 2);
    part->stop();
    EXPECT_EQ(after(1), 2);
    part->play();
    EXPECT_EQ(after(1), 3) << "played again";
    other.addChild(part);
    EXPECT_EQ(after(1), 1) << "moved to another sprite";
    inner.addChild(part);
    outer.removeChild(inner);
    EXPECT_EQ(after(1), 1) << "off the stage";
    outer.addChild(inner);
    EXPECT_EQ(after(1), 2) << "back on the stage";
    inner.addChild(make<Sprite>());
    inner.setChildIndex(*part, 1);
    EXPECT_EQ(after(1), 3) << "raised";
    part->stop();
    part->gotoAndPlay(2);
    EXPECT_EQ(after(1), 3) << "sent to play from a frame";
    outer.removeChildren();
    game.stage().addChild(inner);
    EXPECT_EQ(after(1), 1) << "its holder moved";
}

// The clips to move are kept from frame to frame: a change in the tree's order must reach it.
TEST_F(Timeline, PlayheadsMoveInTheOrderTheTreeHasNow) {
    Sprite& left = game.stage().addChild(make<Sprite>());
    Sprite& right = game.stage().addChild(make<Sprite>());
    MovieClip& a = left.addChild(makeClip("TestPart"));
    MovieClip& b = right.addChild(makeClip("TestPart"));
    a.setName("a");
    b.setName("b");
    notes.clear();
    game.frames(1);
    EXPECT_THAT(notes, ElementsAre("a2", "b2"));
    // Puts the right sprite beneath the left one, so its clip is now met first and must also move
    // first.
    game.stage().setChildIndex(right, 0);
    game.frames(1);
    EXPECT_THAT(notes, ElementsAre("a2", "b2", "b3", "a3"));
}

TEST_F(Timeline, AFrameRunsTimersThenTweensThenPlayheadsThenFrameListeners) {
    show();
    // Both are due within the single frame run below: the timer has no delay and the tween lasts a
    // hundredth of a second.
    setTimeout(holder.get(), 0, [&] { notes.emplace_back("timer"); });
    tweenTo(holder.get(), *holder, 0.01,
            {.x = 5, .onComplete = [&] { notes.emplace_back("tween"); }});
    game.stage().addEventListener(Event::ENTER_FRAME, holder.get(),
                                  [&] { notes.emplace_back("enterFrame"); });

    game.frames(1);

    EXPECT_THAT(notes, ElementsAre("timer", "tween", "holder2", "spanning2", "enterFrame"));
}

TEST_F(Timeline, AChildsScriptMaySendItsParentAwayFromUnderIt) {
    show();
    struct Bouncer : MovieClip {
        explicit Bouncer(const ClipArt& art) : MovieClip(art) {
            addFrameScript(1, [this] {
                // Frame 4 has no "late", so this jump takes the running clip itself off its
                // parent. The clip must live until its script returns, because setName still
                // touches it.
                ancestor<MovieClip>()->gotoAndStop(4);
                setName("still alive");
            });
        }
    };
    runtime().classes().bind<Bouncer>("TestTwin");

    holder->gotoAndStop(3);

    // The jump replaces the visit to frame 3, so the parent's script for that frame never runs.
    EXPECT_THAT(notes, ElementsAre("holder4"));
    EXPECT_EQ(holder->find("still alive"), nullptr);
}

TEST_F(Timeline, ARemovedClipCanStillReachTheStageWhileItIsTold) {
    show();
    MovieClip& part = holder->child("spanning");
    part.addEventListener(Event::REMOVED_FROM_STAGE, &part, [&] {
        notes.emplace_back(part.stage() != nullptr ? "on stage" : "lost");
        // Removes the holder again from inside its own removal. The listener must still be told
        // once only, and the stage must end up empty.
        holder->removeFromParent();
    });

    holder->removeFromParent();

    EXPECT_THAT(notes, ElementsAre("on stage"));
    EXPECT_EQ(game.stage().numChildren(), 0);
}

} // namespace
} // namespace pawkeep
