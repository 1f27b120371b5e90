/*
 * Plays the grooming screens of one salon in order, from the fly-swatting screen up to the dress
 * screen, once for each of two picker tiles. On each screen it waits for the hint, sweeps until
 * the work is done, then taps Next. Pictures and the milliseconds spent are kept under the
 * screen's frame number.
 */
#include "salon/grooming_fixture.h"

#include "runtime/time/timer.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

// Game time allowed for one screen, not for the whole salon.
constexpr double kPatience = 40000;

/// A pet of each salon: pepper the puppy and patches the kitten.
class SweepingPlayer : public testing::TestWithParam<int> {};

TEST_P(SweepingPlayer, FinishesEveryGroomingScreenInTime) {
    TestGame game;
    SalonController& salon = openSalon(game, GetParam());
    const int dressFrame = salon.salon().dressFrame();
    while (salon.child("main").currentFrame() < dressFrame) {
        const int frame = salon.child("main").currentFrame();
        SCOPED_TRACE("frame " + std::to_string(frame));
        const std::string name =
            "salon" + std::to_string(salon.salon().number) + "_" + std::to_string(frame);
        game.wait(2500); // the hint comes
        game.keepPicture(name + "_start");
        const double start = getTimer();
        ASSERT_TRUE(groomBySweeping(game, salon, kPatience));
        game.keepPicture(name + "_done");
        RecordProperty("frame" + std::to_string(frame) + "_ms",
                       std::to_string(static_cast<int>(getTimer() - start)));
        game.wait(600);
        game.tap("btnNext");
        // The loop reads the frame again, so without this wait it could groom the same screen
        // twice.
        ASSERT_TRUE(
            game.waitUntil([&] { return salon.child("main").currentFrame() > frame; }, 1000));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSalons, SweepingPlayer, testing::Values(5, 20));

} // namespace
} // namespace pawkeep::test
