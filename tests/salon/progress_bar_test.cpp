/*
 * Checks the progress bar's two separate motions. The fill springs towards value over total frame
 * by frame, overshooting before it settles, and the width grows or shrinks in show and hide. Value
 * and total change at once while the fill lags behind, so the tests run frames between setting a
 * count and reading the fill.
 */
#include "salon/progress_bar.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

class ProgressBarTest : public testing::Test {
protected:
    ProgressBarTest() { game.stage().addChild(bar); }

    // Declared before the bar, so the game exists when makeClip runs and is destroyed after the
    // bar's reference.
    TestGame game;
    Ref<ProgressBar> bar = makeClip<ProgressBar>("ProgressBargame2");
};

TEST_F(ProgressBarTest, SpringsPastAFullCountAndSettles) {
    bar->setTotal(10);
    bar->setValue(10);
    struct Sample {
        int frame;
        double fill;
    };
    int frame = 0;
    for (const Sample& sample : {Sample{1, 0.5}, {2, 1.15}, {4, 1.65}, {8, 0.58}, {12, 1.27}}) {
        // Samples are numbered from setValue, so only the difference is run: 1, 1, 2, 4 and 4
        // frames.
        game.frames(sample.frame - frame);
        frame = sample.frame;
        EXPECT_NEAR(bar->fill(), sample.fill, 0.01) << "frame " << frame;
    }
    game.frames(200);
    EXPECT_NEAR(bar->fill(), 1, 1e-4);
}

TEST_F(ProgressBarTest, FollowsASteadyCountWithASmallWobble) {
    bar->setTotal(20);
    for (int count = 1; count <= 20; ++count) {
        bar->setValue(count);
        game.frames(1);
    }
    EXPECT_NEAR(bar->fill(), 1.03, 0.005);
    game.frames(1);
    EXPECT_NEAR(bar->fill(), 1.06, 0.005);
}

TEST_F(ProgressBarTest, ANewTotalKeepsTheFillAndZeroEmptiesIt) {
    bar->setTotal(4);
    bar->setValue(4);
    game.frames(100);
    // A new total resets the value but leaves the fill, which then drains over the following
    // frames.
    bar->setTotal(8);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_NEAR(bar->fill(), 1, 1e-4);
    game.frames(100);
    EXPECT_NEAR(bar->fill(), 0.001, 1e-4) << "an empty bar aims at a sliver";

    bar->setValue(8);
    game.frames(3);
    // Setting the value to 0 empties the fill with no frame in between, even in mid-swing.
    bar->setValue(0);
    EXPECT_EQ(bar->fill(), 0);
    EXPECT_FALSE(bar->hasDone());
    // Nine of eight still counts as done, and no frame has run, so the answer does not wait for
    // the fill.
    bar->setValue(9);
    EXPECT_TRUE(bar->hasDone());
}

TEST_F(ProgressBarTest, AZeroTotalStaysEmptyAndALaterTotalFillsAgain) {
    bar->setTotal(0);
    game.frames(30);
    EXPECT_NEAR(bar->fill(), 0.001, 0.001);
    bar->setTotal(2);
    bar->setValue(2);
    game.frames(100);
    EXPECT_NEAR(bar->fill(), 1, 1e-4);
}

TEST_F(ProgressBarTest, PopsInOnceForEachInitAndShrinksAwayFromFullWidth) {
    bar->setVisible(false);
    bar->hide();
    EXPECT_TRUE(bar->visible());
    EXPECT_EQ(bar->scaleX(), 1);
    game.wait(500);
    EXPECT_NEAR(bar->scaleX(), 0, 1e-9);
    EXPECT_TRUE(bar->visible());

    bar->show();
    game.wait(500);
    EXPECT_NEAR(bar->scaleX(), 1, 1e-9);
    // An odd width serves as a marker: a show that ran again would set it to 0, as the one after
    // init does.
    bar->setScaleX(0.3);
    bar->show();
    EXPECT_EQ(bar->scaleX(), 0.3) << "a second show does nothing";
    bar->init();
    bar->show();
    EXPECT_EQ(bar->scaleX(), 0);
}

} // namespace
} // namespace pawkeep::test
