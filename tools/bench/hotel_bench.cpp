#include "hotel/hotel_screen.h"
#include "measure.h"
#include "runtime/storage/stores.h"
#include "support/hotel_player.h"
#include "support/journeys.h"

#include <nlohmann/json.hpp>

namespace pawkeep::bench {
namespace {

constexpr double kPatience = 5 * 60 * 1000;

/// The last level, with every station open and nine pets, played by a player who reads the
/// screen.
void hotelLevel16(benchmark::State& state) {
    test::TestGame game(fullHd());
    game.runtime().stores().open("dunholm").setRecord("myObj",
                                                      {{"lv", 16}, {"goldNum", 0}, {"fenshu", 0}});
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
    measureFrames(state, game, [&] {
        if (++frame % 6 == 0) {
            player.step(screen);
        }
    });
}
BENCHMARK(hotelLevel16)->Apply(asFrames);

} // namespace
} // namespace pawkeep::bench
