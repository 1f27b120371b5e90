#include "measure.h"
#include "support/reference_scene.h"

namespace pawkeep::bench {
namespace {

void referenceScrubbing(benchmark::State& state) {
    test::TestGame game(fullHd());
    test::ReferenceScene scene(game, static_cast<int>(state.range(0)));
    measureFrames(state, game, [&] { scene.scrub(); });
}
BENCHMARK(referenceScrubbing)->ArgName("bubbles")->Arg(30)->Arg(1000)->Apply(asFrames);

void referenceStill(benchmark::State& state) {
    test::TestGame game(fullHd());
    const test::ReferenceScene scene(game, 30);
    measureFrames(state, game, [] {});
}
BENCHMARK(referenceStill)->Apply(asFrames);

void referenceOpening(benchmark::State& state) {
    test::TestGame game(fullHd());
    measureChange(state, [&] { const test::ReferenceScene scene(game, 30); });
}
BENCHMARK(referenceOpening)->Apply(asChange);

} // namespace
} // namespace pawkeep::bench
