#include "support/visits.h"

#include "runtime/census.h"

#include <gtest/gtest.h>

namespace pawkeep::test {
namespace {

// The first visits fill caches and make the services that live for the whole run.
constexpr int kWarmUpVisits = 5;
// A screen that leaks leaves something at every visit; a cache may grow by a few.
constexpr std::size_t kSlack = 8;
// Lets the tweens and the timers of the last visit end.
constexpr double kSettling = 2000;

Census settledCensus(TestGame& game) {
    game.wait(kSettling);
    return takeCensus();
}

} // namespace

void expectFlatAfterVisits(TestGame& game, const std::function<void()>& visit, int visits) {
    for (int warmUp = 0; warmUp < kWarmUpVisits; ++warmUp) {
        visit();
    }
    const Census before = settledCensus(game);
    for (int count = kWarmUpVisits; count < visits; ++count) {
        visit();
    }
    const Census after = settledCensus(game);
    const auto flat = [](std::size_t first, std::size_t last) { return last <= first + kSlack; };
    EXPECT_TRUE(flat(before.displayObjects, after.displayObjects) &&
                flat(before.listeners, after.listeners) && flat(before.timers, after.timers) &&
                flat(before.tweens, after.tweens))
        << "after " << kWarmUpVisits << " visits: " << before.describe() << "\nafter " << visits
        << ": " << after.describe();
}

} // namespace pawkeep::test
