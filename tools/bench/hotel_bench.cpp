#include "hotel/hotel_screen.h"
#include "measure.h"
#include "runtime/storage/stores.h"
#include "support/hotel_player.h"
#include "support/journeys.h"

#include <nlohmann/json.hpp>

namespace pawkeep::bench {
namespace {

constexpr double kPatience = 5 * 60 * 1000;
constexpr int kFrames = 900;
/// The player looks at the screen and decides this often.
constexpr int kFramesADecision = 6;

/// The last level, with every station open and nine pets, played by a player who reads the
/// screen.
void hotelLevel16(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        game.runtime().stores().open("dunholm").setRecord(
            "myObj", {{"lv", 16}, {"goldNum", 0}, {"fenshu", 0}});
        test::launchToStartPage(game);
        test::playToMenu(game);
        test::openHotel(game);
        auto& screen = *game.root().childrenOf<hotel::HotelScreen>().front();
        test::HotelPlayer player(game);
        if (!player.playUntil(
                screen, [&] { return screen.clockRuns(); }, kPatience)) {
            state.SkipWithError("the day never started");
            return;
        }
        int frame = 0;
        game.timeFrames(kFrames, [&] {
            if (++frame % kFramesADecision == 0) {
                player.step(screen);
            }
        });
        game.reportFrames(state);
    }
}
BENCHMARK(hotelLevel16)->Apply(once);

} // namespace
} // namespace pawkeep::bench
