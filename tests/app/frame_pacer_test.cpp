#include "app/frame_pacer.h"

#include <gmock/gmock.h>

namespace pawkeep {
namespace {

using namespace std::chrono_literals;
constexpr auto kFrame = FramePacer::kFrame;

TEST(FramePacer, KeepsAFixedStepMakesGoodAShortStallAndGivesUpALongOne) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.takeDue(start + kFrame - 1ns), 0);
    EXPECT_EQ(pacer.takeDue(start + kFrame + 5ms), 1);
    // The frame after a late one is due on the step, not a step after the late one.
    EXPECT_EQ(pacer.takeDue(start + 2 * kFrame), 1);
    EXPECT_EQ(pacer.lastFrame(), start + 2 * kFrame);

    EXPECT_EQ(pacer.takeDue(start + 7 * kFrame), 5);
    EXPECT_EQ(pacer.takeDue(start + 7 * kFrame + 10s), FramePacer::kMostCatchUp);
    EXPECT_EQ(pacer.takeDue(start + 8 * kFrame + 10s), 1);
}

} // namespace
} // namespace pawkeep
