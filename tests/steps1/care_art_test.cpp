#include "photo_walkthrough.h"
#include "runtime/render/renderer.h"

#include <gtest/gtest.h>

namespace pawkeep::test {
namespace {

/// Steps a clip of that symbol through its frames, and says of each frame that looks as the one
/// before it.
std::vector<int> stillFrames(const char* symbol, int from, int to) {
    TestGame game;
    MovieClip& clip = game.stage().addChild(makeClip(symbol));
    clip.setPosition({Stage::kWidth / 2.0, Stage::kHeight / 2.0});
    clip.gotoAndStop(to);
    const Rect area = clip.stageBounds();
    clip.gotoAndStop(from);
    Raster before = drawStage();
    std::vector<int> still;
    for (int frame = from + 1; frame <= to; ++frame) {
        clip.gotoAndStop(frame);
        Raster after = drawStage();
        if (difference(before, after, area) < 0.5) {
            still.push_back(frame);
        }
        before = std::move(after);
    }
    return still;
}

// Each move that rubs a target steps it one frame on, and each of those frames must be seen to
// take some of the mess away, not leave it as it was until it vanishes at the end.
TEST(CareArt, EveryRubTakesSomeMessAway) {
    // The smudges and greasy marks of the cleaning, the muddy paws of the bath.
    for (const auto& [symbol, frames] :
         {std::pair{"TT317_283", 15}, std::pair{"TT322_298", 20}, std::pair{"PhotoMuddyPaw", 20}}) {
        EXPECT_EQ(stillFrames(symbol, 1, frames), std::vector<int>{}) << symbol;
    }
}

// A chosen pet's tile plays its ring growing in, frame by frame.
TEST(CareArt, TheChosenTilesRingGrows) {
    EXPECT_EQ(stillFrames("TT250_239", 2, 10), std::vector<int>{});
}

} // namespace
} // namespace pawkeep::test
