#include "measure.h"
#include "salon/grooming_fixture.h"
#include "salon/salon_fixture.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"
#include "support/sponge_screen.h"

#include <array>

namespace pawkeep::bench {
namespace {

constexpr double kPatience = 40000;
/// The hint comes this long after a screen opens.
constexpr double kHintTime = 2500;
/// Next comes after the cheer.
constexpr double kCheerTime = 600;
constexpr int kSpongeFrames = 900;

constexpr std::array kScreenNames{"choosePet", "swatFlies", "sponge", "shower",  "towel",  "dryer",
                                  "brush",     "teeth",     "nails",  "petting", "dressUp"};

int mainFrame(const SalonController& salon) {
    return test::mainOf(salon).currentFrame();
}

/// Sweeps the screen until it cheers, and waits for Next.
void groom(DrawnGame& game, SalonController& salon) {
    if (!test::groomBySweeping(game, salon, kPatience)) {
        throw std::runtime_error("a screen was never finished");
    }
    game.wait(kCheerTime);
}

/// A grooming screen of a salon, played from its start to its cheer by a child who sweeps over the
/// pet, with all the screens before it played the same way; then the tap on Next, timed as a
/// change of screen.
void salonScreen(benchmark::State& state, int tile, int frame) {
    for (auto _ : state) {
        DrawnGame game;
        SalonController& salon = test::openSalon(game, tile);
        while (mainFrame(salon) < frame) {
            const int now = mainFrame(salon);
            game.wait(kHintTime);
            groom(game, salon);
            game.tap("btnNext");
            if (!game.waitUntil([&] { return mainFrame(salon) > now; }, 1000)) {
                throw std::runtime_error("Next led nowhere");
            }
        }
        game.timeFrames([&] {
            game.wait(kHintTime);
            groom(game, salon);
        });
        game.reportFrames(state);
        const IGameStep* finished = salon.runningStep();
        const Change next = game.timeChange("btnNext", [&] {
            return mainFrame(salon) > frame && salon.runningStep() != nullptr &&
                   salon.runningStep() != finished;
        });
        state.counters["next_ms"] = next.milliseconds;
    }
}

const bool kRegistered = [] {
    for (const int salon : {2, 3}) {
        const Salon& rules = salon == 2 ? salon2() : salon3();
        for (int frame = rules.frameOf(SalonScreen::swatFlies); frame < rules.dressFrame();
             ++frame) {
            const auto screen = static_cast<std::size_t>(rules.steps.at(frame - 1));
            const std::string name = "salon" + std::to_string(salon) +
                                     "/frame:" + std::to_string(frame) + "/" +
                                     kScreenNames.at(screen);
            benchmark::RegisterBenchmark(name.c_str(), salonScreen, test::tileOf(salon, 1), frame)
                ->Apply(once);
        }
    }
    return true;
}();

/// The first salon's sponge under a heap of foam, scrubbed on.
void salonSponge(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        test::SpongeScreen screen(game, static_cast<int>(state.range(0)));
        game.timeFrames(kSpongeFrames, [&] { screen.scrub(); });
        game.reportFrames(state);
    }
}
BENCHMARK(salonSponge)->ArgName("bubbles")->Arg(30)->Arg(1000)->Apply(once);

} // namespace
} // namespace pawkeep::bench
