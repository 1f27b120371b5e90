#include "measure.h"
#include "salon/salon_fixture.h"

namespace pawkeep::bench {
namespace {

constexpr int kFrames = 300;
/// As the window's measure does, the screen is left to settle before it is timed.
constexpr double kSettling = 3000;

/// A screen left waiting for a touch, with the pointer resting where it came: what it costs is
/// what its own motion redraws.
void waitingScreen(benchmark::State& state, void (*reach)(DrawnGame&)) {
    for (auto _ : state) {
        DrawnGame game;
        reach(game);
        game.wait(kSettling);
        game.timeFrames(kFrames, [] {});
        game.reportFrames(state);
    }
}

void atStartPage(DrawnGame& game) {
    test::launchToStartPage(game);
    test::clearTheWay(game);
}

/// The first salon's first step: flies buzz round the pet.
void atFlies(DrawnGame& game) {
    test::openSalon(game, 2, 1);
}

BENCHMARK_CAPTURE(waitingScreen, startPage, atStartPage)->Apply(once);
BENCHMARK_CAPTURE(waitingScreen, salonFlies, atFlies)->Apply(once);

} // namespace
} // namespace pawkeep::bench
