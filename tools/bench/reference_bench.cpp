/*
 * Measures the reference scene in three ways: scrubbed with 30 or 1000 bubbles, left still, and
 * while it is being built. Each pass of a benchmark's loop makes its own game, so no pass starts
 * from what another left behind.
 */
#include "measure.h"
#include "support/reference_scene.h"

namespace pawkeep::bench {
namespace {

constexpr int kFrames = 900;

void referenceScrubbing(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        test::ReferenceScene scene(game, static_cast<int>(state.range(0)));
        game.timeFrames(kFrames, [&] { scene.scrub(); });
        game.reportFrames(state);
    }
}
BENCHMARK(referenceScrubbing)->ArgName("bubbles")->Arg(30)->Arg(1000)->Apply(once);

void referenceStill(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        const test::ReferenceScene scene(game, 30);
        game.timeFrames(kFrames, [] {});
        game.reportFrames(state);
    }
}
BENCHMARK(referenceStill)->Apply(once);

void referenceOpening(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        // Empty at first, so that building the scene falls inside the timed change. Declared after
        // the game, it is also destroyed before it.
        std::optional<test::ReferenceScene> scene;
        reportChange(state, game.timeChange([&] { scene.emplace(game, 30); }, [] { return true; }));
    }
}
BENCHMARK(referenceOpening)->Apply(once);

} // namespace
} // namespace pawkeep::bench
