#include "photo_walkthrough.h"
#include "runtime/render/renderer.h"

#include <gtest/gtest.h>

namespace pawkeep::test {
namespace {

// Each move that rubs a target steps it one frame on, and each of those frames must be seen to
// take some of the mess away, not leave it as it was until it vanishes at the end.
TEST(CareArt, EveryRubTakesSomeMessAway) {
    // The smudges and greasy marks of the cleaning, the muddy paws of the bath.
    for (const char* symbol : {"TT317_283", "TT322_298", "PhotoMuddyPaw"}) {
        SCOPED_TRACE(symbol);
        TestGame game;
        MovieClip& mess = game.stage().addChild(makeClip(symbol));
        mess.setPosition({Stage::kWidth / 2.0, Stage::kHeight / 2.0});
        mess.gotoAndStop(1);
        const Rect area = mess.stageBounds();
        Raster before = drawStage();
        for (int frame = 2; frame <= mess.totalFrames(); ++frame) {
            mess.gotoAndStop(frame);
            Raster after = drawStage();
            EXPECT_GT(difference(before, after, area), 0.5) << "frame " << frame;
            before = std::move(after);
        }
    }
}

} // namespace
} // namespace pawkeep::test
