#include "salon/grooming_fixture.h"
#include "salon/steps/love_step.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

Point spotOf(const GroomingScreen& screen) {
    const auto& step = dynamic_cast<const LoveStep&>(screen.step());
    return step.target()->localToGlobal({0, 0});
}

TEST(LoveStep, Salon2CountsHeldFramesOnTheSpotAcrossPresses) {
    TestGame game;
    GroomingScreen screen(game, salon2(), SalonScreen::petting);
    const auto& step = dynamic_cast<const LoveStep&>(screen.step());
    const Point spot = spotOf(screen);
    screen.hold(spot, 7);
    EXPECT_EQ(step.target()->hitTestTime, 7);
    screen.hold(spot, 1);
    EXPECT_EQ(step.target(), nullptr);
}

} // namespace
} // namespace pawkeep::test
