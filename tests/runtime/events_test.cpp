/*
 * Checks how events, timers, tweens, idle work and the back key run their handlers, and when those
 * handlers end. Most tests register handlers that add a word to notes, drive the game by
 * dispatching or by letting frames pass, and compare the words in order. Handlers are tied to an
 * Owner, whose end or disown() must silence them, and several tests destroy things from inside a
 * running handler.
 */
#include "runtime/motion/tweens.h"
#include "runtime/time/idle_work.h"
#include "runtime/time/timer.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep {
namespace {

using testing::ElementsAre;

struct Ear : Owner {
    void hear() { ++heard; }
    int heard = 0;
};

struct Events : testing::Test {
    Callback noting(const std::string& word) {
        return [this, word] { notes.push_back(word); };
    }

    // Declared first and so destroyed last: the owner goes, with the handlers tied to it, while
    // the game still stands.
    test::TestGame game;
    Owner owner;
    std::vector<std::string> notes;
};

TEST_F(Events, CaptureGoesDownThenPrioritiesRunThenItBubblesUp) {
    Sprite& outer = game.stage().addChild(make<Sprite>());
    Sprite& inner = outer.addChild(make<Sprite>());
    // "up" is added before "down" and "low" before "high", so the order of adding cannot by itself
    // yield the expected order.
    outer.addEventListener("ping", &owner, noting("up"));
    outer.addEventListener("ping", &owner, noting("down"), {.capture = true});
    inner.addEventListener("ping", &owner, noting("low"));
    inner.addEventListener("ping", &owner, noting("high"), {.priority = 1});

    inner.dispatchEvent(Event("ping", true));
    // Without bubbling the event still goes down through the capture listeners, but "up" is not
    // called again.
    inner.dispatchEvent("ping");

    EXPECT_THAT(notes, ElementsAre("down", "high", "low", "up", "down", "high", "low"));
}

TEST_F(Events, DeliveryCanBeStoppedAndADefaultCancelled) {
    Sprite& inner = game.stage().addChild(make<Sprite>());
    game.stage().addEventListener("ping", &owner, noting("stage"));
    bool atOnce = false;
    inner.addEventListener("ping", &owner, [&](Event& event) {
        // The first dispatch stops only the way up, so the sibling on the same object still hears
        // it. The second silences the sibling too, which leaves one "sibling" in all and no
        // "stage".
        atOnce ? event.stopImmediatePropagation() : event.stopPropagation();
        event.preventDefault();
    });
    inner.addEventListener("ping", &owner, noting("sibling"));

    EXPECT_FALSE(inner.dispatchEvent(Event("ping", true)));
    atOnce = true;
    inner.dispatchEvent(Event("ping", true));

    EXPECT_THAT(notes, ElementsAre("sibling"));
}

TEST_F(Events, AListenerAddedTwiceIsAddedOnceAndEndsWithItsOwner) {
    EventDispatcher source;
    Ear ear;
    for (int twice = 0; twice < 2; ++twice) {
        source.addEventListener("ping", &ear, &Ear::hear);
        source.addEventListener("ping", &ear, [&] { ear.heard += 10; });
    }
    source.dispatchEvent("ping");
    // The method adds 1 and the lambda 10, each once; if the second round had counted as well,
    // this would be 22.
    EXPECT_EQ(ear.heard, 11);

    source.removeEventListener("ping", &ear, &Ear::hear);
    source.dispatchEvent("ping");
    EXPECT_EQ(ear.heard, 21);

    ear.disown();
    EXPECT_FALSE(source.hasEventListener("ping"));
}

TEST_F(Events, AHandlerMayChangeTheListenersAndDestroyTheDispatcher) {
    auto source = std::make_unique<EventDispatcher>();
    auto doomed = std::make_unique<Owner>();
    Ear removed;
    source->addEventListener("ping", &owner, [&] {
        source->addEventListener("ping", &owner, noting("late"));
        source->removeEventListeners(&removed);
        doomed.reset();
        // This must come last, since the lines above still reach through source. The delivery then
        // has to go on without its dispatcher: "last" is still called, while the listener added
        // here, the removed one and the one whose owner died are not.
        source.reset();
    });
    source->addEventListener("ping", doomed.get(), noting("dead"));
    source->addEventListener("ping", &removed, &Ear::hear);
    source->addEventListener("ping", &owner, noting("last"));

    source->dispatchEvent("ping");

    EXPECT_THAT(notes, ElementsAre("last"));
    EXPECT_EQ(removed.heard, 0);
}

TEST_F(Events, AClipThatRemovesItselfLivesUntilItsHandlerReturnsAndTakesItsWorkAlong) {
    const Handle<Sprite> clip = game.stage().addChild(make<Sprite>());
    // Ten frames are about 333 ms, well beyond both the timer's 100 ms and the tween's 0.1 s.
    // Neither may note anything: the timer ends with the clip that owns it, the tween with its
    // target, although the tween's own owner lives on.
    setTimeout(clip.get(), 100, noting("timer"));
    tweenTo(&owner, *clip, 0.1, {.x = 5, .onComplete = noting("tween")});
    clip->addEventListener(Event::ENTER_FRAME, clip.get(), [&] {
        clip->removeFromParent();
        notes.emplace_back(clip ? "alive" : "gone");
    });

    game.frames(10);

    EXPECT_THAT(notes, ElementsAre("alive"));
    EXPECT_FALSE(clip);
}

TEST_F(Events, AnErrorEndsOnlyItsOwnHandler) {
    game.log.expectUncaughtErrors();
    // Asking for a missing child throws. The second delay falls due in the same frame and must run
    // all the same.
    setTimeout(&owner, 0, [&] { game.stage().child("nobody"); });
    setTimeout(&owner, 0, noting("next"));

    game.frames(1);

    EXPECT_THAT(notes, ElementsAre("next"));
    EXPECT_EQ(game.log.count("has no child 'nobody'"), 1);
}

TEST_F(Events, DelaysRunInTheOrderInWhichTheyFallDueAndCanCancelEachOther) {
    TimerId cancelled = setTimeout(&owner, 95, noting("cancelled"));
    setTimeout(&owner, 100, noting("100"));
    // Three frames last 100 ms, so all three delays fall due in the third one and run by due time,
    // not in the order they were set. This one runs first and can still cancel the one due at 95.
    // The delay of 0 it sets waits for the fourth frame.
    setTimeout(&owner, 90, [&] {
        clearTimer(cancelled);
        setTimeout(&owner, 0, noting("next frame"));
    });
    game.frames(3);
    EXPECT_THAT(notes, ElementsAre("100"));
    game.frames(1);
    EXPECT_THAT(notes, ElementsAre("100", "next frame"));
}

TEST_F(Events, ATimerKeepsItsRateAndMayBeDestroyedByItsOwnTick) {
    Timer timer(50, 20);
    timer.addEventListener(Timer::TIMER_COMPLETE, &owner, noting("complete"));
    timer.start();
    auto doomed = std::make_unique<Timer>(10, 1);
    doomed->addEventListener(Timer::TIMER, &owner, [&] { doomed.reset(); });
    doomed->start();

    // 29 frames are about 967 ms, which holds 19 ticks of 50 ms. A timer that counted each delay
    // from the frame of its last tick would need two frames a tick and reach only 14.
    game.frames(29);
    EXPECT_EQ(timer.currentCount(), 19);
    game.frames(30);
    EXPECT_EQ(timer.currentCount(), 20);
    EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(Events, IdleWorkRunsAPieceAtATimeInOrderAndEndsWithItsOwnerOrItsFirstError) {
    game.log.expectUncaughtErrors();
    IdleWork& idle = runtime().idle();
    int pieces = 0;
    idle.add(owner, [&] {
        notes.push_back("piece " + std::to_string(++pieces));
        return pieces < 2;
    });
    auto leaving = std::make_unique<Owner>();
    idle.add(*leaving, [&] {
        notes.push_back("gone");
        return true;
    });
    idle.add(owner, [&]() -> bool {
        notes.push_back("failing");
        game.stage().child("nobody");
        return true;
    });
    // The owner leaves before its work has had a turn, so "gone" is never noted.
    leaving.reset();
    // The loop ends only because the failing work is dropped after its error; work that returns
    // true otherwise stays for another piece. The first work finishes both its pieces before the
    // next begins.
    while (idle.runNext()) {
    }
    EXPECT_THAT(notes, ElementsAre("piece 1", "piece 2", "failing"));
    EXPECT_EQ(game.log.count("has no child 'nobody'"), 1);
}

TEST_F(Events, TheBackKeyEndsTheApplicationUnlessItIsCancelled) {
    runtime().addEventListener(KeyboardEvent::KEY_DOWN, &owner,
                               [](Event& key) { key.preventDefault(); });
    runtime().keyPress(Key::back);
    EXPECT_FALSE(runtime().hasExited());

    // Ends the cancelling listener, so the same key now has its default effect.
    owner.disown();
    runtime().keyPress(Key::back);
    EXPECT_TRUE(runtime().hasExited());
}

} // namespace
} // namespace pawkeep
