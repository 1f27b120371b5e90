/*
 * Checks how hot air on the tufts of fur fills the bar, when Next appears and when the dryer is
 * heard. Each test puts a lone dryer step on the stage through GroomingScreen and, where the count
 * matters, thins the tufts in the prepare callback, which runs before the step starts. Frames are
 * then run one by one or through hold(), because progress is counted per frame of air.
 */
#include "salon/grooming_fixture.h"
#include "salon/steps/dryer_step.h"
#include "salon/tools/dryer.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

/// Far enough apart that the hot air reaches one at a time, and where the dryer can go.
void spreadOut(const std::vector<Fur*>& furs) {
    // Five tufts to a row, 200 apart: index 7 lands at x 0, y 150. An eleventh tuft would fall on
    // the sixth, so ten is the limit.
    for (std::size_t index = 0; index < furs.size(); ++index) {
        furs[index]->setPosition(-400 + static_cast<double>(index % 5) * 200,
                                 index < 5 ? -150 : 150);
    }
}

struct Drying {
    const Salon& salon;
    std::size_t tufts;
    // What the bar reports as its total. Next may come before it, as with 4 frames against 8, or
    // after it, as with 2 against 1.
    int total;
    /// Drying frames, one tuft at a time, before Next shows.
    int framesToNext;
};

TEST(DryerStep, FillsTheBarAndShowsNextByEachSalonsShareOfTheDryingFrames) {
    for (const Drying& test : {Drying{salon2(), 1, 8, 4},
                               {salon2(), 3, 24, 12},
                               {salon3(), 1, 1, 2},
                               {salon3(), 7, 8, 9},
                               {salon3(), 10, 12, 12}}) {
        SCOPED_TRACE(std::to_string(test.salon.number) + ": " + std::to_string(test.tufts));
        TestGame game;
        GroomingScreen screen(game, test.salon, SalonScreen::dryer, [&](MovieClip& main) {
            keepOnly<Fur>(main.child("pet"), test.tufts);
            spreadOut(main.child("pet").childrenOf<Fur>());
        });
        const std::vector<Fur*> furs = screen.pet().childrenOf<Fur>();
        ASSERT_EQ(furs.size(), test.tufts);
        const auto& bar = screen.bar();
        EXPECT_EQ(bar.total(), test.total);

        // The hot air on one tuft at a time, until it has counted its eight frames.
        game.press(furs[0]->localToGlobal({0, 0}));
        int frames = 0;
        // The inner loop stops the moment Next shows, so frames holds the exact count. Three tufts
        // in salon 2 take 8 frames on the first and 4 on the second, and the third gets none: 12.
        for (Fur* fur : furs) {
            game.move(fur->localToGlobal({0, 0}));
            for (int frame = 0; frame < Fur::MULTI_TIME && !screen.nextShown(); ++frame) {
                game.frames(1);
                ++frames;
            }
        }
        EXPECT_TRUE(screen.nextShown());
        EXPECT_EQ(frames, test.framesToNext);
        EXPECT_EQ(bar.value(), test.framesToNext);
    }
}

TEST(DryerStep, ATuftCountsAtMostEightFramesButKeepsFadingInUnderTheAir) {
    TestGame game;
    GroomingScreen screen(game, salon2(), SalonScreen::dryer,
                          [](MovieClip& main) { keepOnly<Fur>(main.child("pet"), 1); });
    Fur& fur = *screen.pet().childrenOf<Fur>().front();
    // Twelve frames are four more than a tuft can count, so the bar has to stop at eight. hold()
    // also runs one frame after letting go.
    screen.hold(fur.localToGlobal({0, 0}), 12);
    const auto& bar = screen.bar();
    EXPECT_EQ(bar.value(), Fur::MULTI_TIME);
    EXPECT_TRUE(fur.hasFly());
    EXPECT_NEAR(fur.alpha(), 0.85, 1e-9); // let go a frame ago
    // Out of the air the tuft loses 0.15 a frame: 0.85 - 3 * 0.15 = 0.4.
    game.frames(3);
    EXPECT_NEAR(fur.alpha(), 0.4, 1e-9);
}

TEST(DryerStep, Salon3SoundsOnlyWhileHeldAndNeitherOutlivesTheStep) {
    for (const Salon* salon : {&salon2(), &salon3()}) {
        SCOPED_TRACE(salon->number);
        TestGame game;
        {
            // The inner scope ends the screen, and with it the step, while the game lives on to be
            // listened to.
            GroomingScreen screen(game, *salon, SalonScreen::dryer);
            game.frames(1);
            // Before any press salon 2's dryer is already running, while salon 3's is silent.
            EXPECT_EQ(sounding(game, Dryer::kSound), salon->number == 2);
            game.press({100, 700});
            game.frames(1);
            EXPECT_TRUE(sounding(game, Dryer::kSound));
        } // left with the pointer held
        game.frames(1);
        EXPECT_FALSE(sounding(game, Dryer::kSound));
    }
}

} // namespace
} // namespace pawkeep::test
