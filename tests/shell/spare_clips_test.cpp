/*
 * Tests clips on their own, apart from the game's regular timeline: a loading bar that counts
 * frames and then moves its holder on, and two clips that draw a number at random. The bar gets
 * its holder from a symbol written out below and handed to TestGame, which must happen before
 * makeClip() can build it by name. The random draws are repeated many times, and the counts are
 * held against an even share with some tolerance.
 */
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "shell/mc_preloader.h"
#include "shell/variant_clip.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <map>

namespace pawkeep::test {
namespace {

// A timeline with the bar on its first frame, standing where the root stands.
constexpr const char* kHolder = R"(
symbol SpareBarHolder frames=3
  clip McPreloader name=bar frames=1-2
)";

TEST(StandAloneLoadingBar, HoldsTheRootUntilFullAndThenMovesItOnOneFrameASecondLater) {
    TestGame game({}, kHolder);
    const Ref<MovieClip> holder = makeClip("SpareBarHolder");
    // Named before it joins the stage, so that it already stands in for the root when the bar
    // first appears.
    holder->setName("root");
    game.stage().addChild(holder);
    auto& bar = holder->child<McPreloader>("bar");
    ASSERT_THAT(bar.delaycount(), testing::AllOf(testing::Ge(15), testing::Le(18)));
    EXPECT_EQ(bar.isActived(), 1);
    EXPECT_EQ(bar.visits(), 1);

    // The drawn delay is in seconds, so the frames to wait differ from run to run and have to be
    // worked out from the bar itself.
    const int frames = Stage::kFrameRate * bar.delaycount();
    // Stops one frame short of full. The whole-number division rounds the share down, so the text
    // can't read 100% yet.
    game.frames(frames - 1);
    EXPECT_EQ(holder->currentFrame(), 1);
    EXPECT_EQ(bar.child<TextField>("Loader_txt").text(),
              std::to_string((frames - 1) * 100 / frames) + "%");
    game.frames(1);
    EXPECT_EQ(bar.child<TextField>("Loader_txt").text(), "100%");
    EXPECT_DOUBLE_EQ(bar.child("loadbar.bar").scaleX(), 1);

    // The two waits lie on either side of the one-second pause: after 900 ms the holder still
    // stands, after 1100 ms it has moved.
    game.wait(900);
    EXPECT_EQ(holder->currentFrame(), 1);
    game.wait(200);
    EXPECT_EQ(holder->currentFrame(), 2);
    EXPECT_EQ(bar.isActived(), 0);
    game.wait(3000);
    EXPECT_EQ(holder->currentFrame(), 2) << "the interval moves the root on once";
}

TEST(StandAloneLoadingBar, DrawsEachWholeNumberOfItsRangeAsOften) {
    TestGame game;
    std::map<int, int> drawn;
    constexpr int kDraws = 4000;
    for (int draw = 0; draw < kDraws; ++draw) {
        ++drawn[McPreloader::randomNumber(15, 18)];
    }
    // A std::map keeps its keys in order, so this list also proves that nothing outside 15 to 18
    // was drawn.
    EXPECT_THAT(drawn, testing::ElementsAre(testing::Key(15), testing::Key(16), testing::Key(17),
                                            testing::Key(18)));
    for (const auto& [number, count] : drawn) {
        // Each number is due 1000 times, give or take 200. Rounding a fraction of the range to the
        // nearest whole number would draw both ends about 667 times and the middle ones about 1333
        // times, and fail.
        EXPECT_NEAR(count, kDraws / 4.0, kDraws / 20.0) << number;
    }
    EXPECT_THAT(McPreloader::randomNumber(), testing::AnyOf(0, 1));
}

TEST(VariantClips, OneSettlesOnAFrameDrawnEvenlyTheOtherPlaysOn) {
    TestGame game;
    std::map<int, int> shown;
    constexpr int kAppearances = 1000;
    for (int appearance = 0; appearance < kAppearances; ++appearance) {
        // Builds a new clip for every round, so that each count comes from a fresh draw. Three
        // frames are enough for it to settle and stop.
        const Ref<MovieClip> clip = makeClip("sprite300_1937");
        game.stage().addChild(clip);
        game.frames(3);
        ++shown[clip->currentFrame()];
        EXPECT_FALSE(clip->isMoving());
        clip->removeFromParent();
    }
    ASSERT_EQ(shown.size(), 5U);
    for (const auto& [frame, count] : shown) {
        // With five frames, each is due 200 times, give or take about 67.
        EXPECT_NEAR(count, kAppearances / 5.0, kAppearances / 15.0) << frame;
    }

    auto& playing = game.stage().addChild(makeClip("sprite37_1898"));
    // This clip draws a number from 0 to 4 as well, but does not stop on a frame for it.
    EXPECT_THAT(dynamic_cast<VariantClip&>(playing).randoms(),
                testing::AllOf(testing::Ge(0), testing::Lt(5)));
    const int first = playing.currentFrame();
    game.frames(1);
    EXPECT_NE(playing.currentFrame(), first);
    EXPECT_TRUE(playing.isMoving());
}

} // namespace
} // namespace pawkeep::test
