/*
 * Checks movement and sound over time: the ease curves, tweens on a page, a scroller that drags
 * and flings that page, and the completion of sounds. The tests let a set number of frames or
 * milliseconds pass and then compare positions. Thirty frames make a second.
 */
#include "runtime/display/shape.h"
#include "runtime/motion/drag_scroller.h"
#include "runtime/motion/tweens.h"
#include "runtime/sound/sound_mixer.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep {
namespace {

struct Motion : testing::Test {
    test::TestGame game;
    Shape& page = game.stage().addChild(make<Shape>(Rect{0, 0, 100, 1375}, Color{}));
    Owner owner;
};

TEST(Eases, AllRunFromZeroToOneWithoutAJump) {
    for (const char* name :
         {"linear", "in", "out", "inout", "sine", "back", "bounce", "elastic", "strong", "expo"}) {
        const Ease curve = ease::named(name);
        EXPECT_NEAR(curve(0), 0, 1e-9) << name;
        EXPECT_NEAR(curve(1), 1, 1e-9) << name;
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples are a thousandth apart, so a curve may be at most twenty times
            // as steep as the linear one.
            ASSERT_NEAR(curve(step / 1000.0), curve((step + 1) / 1000.0), 0.02) << name << step;
        }
    }
}

TEST_F(Motion, ATweenFollowsItsBendMovesBetweenFramesAndCompletesOnce) {
    int completed = 0;
    tweenTo(&owner, page, 1,
            {.x = 300, .y = 0, .bend = Point{150, -100}, .ease = ease::linear, .onComplete = [&] {
                 ++completed;
             }});
    game.frames(15);
    // The bend is the control point of a quadratic curve: halfway, y is 0.5 * -100 = -50. Half a
    // frame later 31/60 of the time has passed, and x is 300 * 31/60 = 155.
    EXPECT_NEAR(distance(page.position(), {150, -50}), 0, 1e-6);
    runtime().showBetweenFrames(0.5);
    EXPECT_NEAR(page.x(), 155, 1e-6);

    game.frames(30);
    EXPECT_EQ(page.position(), (Point{300, 0}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Motion, ANewTweenReplacesTheRunningOneAndWaitsOutItsDelay) {
    tweenTo(&owner, page, 1, {.x = 300, .ease = ease::linear, .onComplete = [] { FAIL(); }});
    game.frames(3);
    // The old tween stops at once, not when the delay ends: x stays at the 30 it reached in three
    // frames.
    tweenTo(&owner, page, 0.1, {.alpha = 0, .delay = 0.5});
    game.frames(15);
    EXPECT_NEAR(page.alpha(), 1, 1e-6);
    game.frames(30);
    EXPECT_EQ(page.alpha(), 0);
    EXPECT_NEAR(page.x(), 30, 1e-6);
}

TEST_F(Motion, TheScrollerHoldsThenFollowsThenGlidesWithinItsEnds) {
    DragScroller scroller;
    scroller.setContent(page);
    const auto stroke = [&](std::initializer_list<double> ys) {
        for (const double y : ys) {
            game.frames(1);
            scroller.startScroll({0, y});
        }
    };
    stroke({500, 492});
    EXPECT_EQ(page.y(), 0);
    stroke({450, 400});
    // A move of 8 is held back, but once the page follows, the whole way from the first point
    // counts: 400 - 500 = -100.
    EXPECT_EQ(page.y(), -100);

    game.wait(500);
    scroller.fling();
    game.wait(1000);
    EXPECT_EQ(page.y(), -100) << "a pointer that has come to rest flings nothing";

    // The stroke itself covers 600, which would leave the page at -700; the fling carries it on to
    // its end.
    stroke({700, 400, 100});
    scroller.fling();
    game.wait(1000);
    EXPECT_EQ(page.y(), -1000);
    EXPECT_EQ(scroller.percent(), 100);
}

TEST_F(Motion, ASoundCompletesOnTimeWithoutASpeakerUnlessItIsStopped) {
    SoundMixer& sounds = runtime().sounds();
    int completed = 0;
    const auto stopped = sounds.play("pop");
    for (const auto& channel : {sounds.play("pop"), stopped, sounds.play("dryer", 1000)}) {
        channel->addEventListener(Event::SOUND_COMPLETE, &owner, [&] { ++completed; });
    }
    stopped->stop();
    game.wait(5000);

    // Only the first "pop" completes: the stopped one reports nothing, and "dryer" is still
    // sounding after five seconds.
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(sounds.sounding(), testing::ElementsAre("dryer"));
    EXPECT_EQ(sounds.play("no such sound"), nullptr);
}

} // namespace
} // namespace pawkeep
