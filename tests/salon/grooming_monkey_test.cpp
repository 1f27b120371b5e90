#include "salon/grooming_fixture.h"
#include "support/monkey.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

/// A child who taps, scrubs and presses anything on the grooming screens, with the pointer often
/// still held as the screens change, breaks nothing. Each run starts on a later screen.
class GroomingMonkey : public testing::TestWithParam<int> {};

TEST_P(GroomingMonkey, BreaksNothing) {
    TestGame game;
    SalonController& salon = openSalon(game, GetParam());
    const int firstFrame = 2 + GetParam() % 9;
    while (salon.child("main").currentFrame() < firstFrame) {
        salon._nextGame();
    }
    Monkey monkey(game, static_cast<std::uint64_t>(GetParam()));
    for (int touch = 0; touch < 400 && game.seen("bgClip") != nullptr; ++touch) {
        monkey.touch();
    }
    monkey.calmDown();
    game.frames(30);
}

INSTANTIATE_TEST_SUITE_P(BothSalons, GroomingMonkey, testing::Values(6, 9, 12, 17, 21, 24));

} // namespace
} // namespace pawkeep::test
