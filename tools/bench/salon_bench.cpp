#include "measure.h"
#include "support/sponge_screen.h"

namespace pawkeep::bench {
namespace {

void salonSponge(benchmark::State& state) {
    test::TestGame game(fullHd());
    test::SpongeScreen screen(game, static_cast<int>(state.range(0)));
    measureFrames(state, game, [&] { screen.scrub(); });
}
BENCHMARK(salonSponge)->ArgName("bubbles")->Arg(30)->Arg(1000)->Apply(asFrames);

} // namespace
} // namespace pawkeep::bench
