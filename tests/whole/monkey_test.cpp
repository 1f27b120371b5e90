#include "support/journeys.h"
#include "support/monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

namespace pawkeep::test {
namespace {

// A few thousand events in a run of the tests; PAWKEEP_MONKEY_EVENTS asks for more.
constexpr long kEventsInATestRun = 3000;
constexpr std::uint64_t kFirstSeed = 1;
// Each round launches the game again, on the data folder that the rounds before it left.
constexpr long kEventsPerRound = 1000;
constexpr long kEventsBetweenChecks = 150;
constexpr int kTiles = 25;
// Game time for a screen to settle, and for a tap to show that it did something.
constexpr double kSettling = 1000;
constexpr double kPatience = 3000;
constexpr int kButtonsTried = 8;

long numberFromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtol(text, nullptr, 10) : fallback;
}

/// What a player sees and can do: the screen, and the names of what takes a tap.
std::string sightOf(TestGame& game) {
    const MovieClip* root = game.stage().find("root");
    std::string sight = root != nullptr ? root->currentLabel() : "";
    std::multiset<std::string> names;
    for (const DisplayObject* button : buttonsInSight(game.stage())) {
        names.insert(button->name());
    }
    for (const std::string& name : names) {
        sight += " " + name;
    }
    return sight;
}

/// Where a finger reaches the buttons in sight that nothing covers.
std::vector<Point> reachableButtons(TestGame& game) {
    std::vector<Point> spots;
    for (const DisplayObject* button : buttonsInSight(game.stage())) {
        try {
            spots.push_back(game.reach(*button));
        } catch (const std::runtime_error&) {
            // Covered, or too small to find: no player would tap it either.
        }
    }
    return spots;
}

/// Tries some of the buttons that a finger reaches, and then the back key, until what is on the
/// screen changes. Answers what did it, or nothing.
std::optional<std::string> findAWayOn(TestGame& game, Random& random) {
    game.wait(kSettling);
    const std::string before = sightOf(game);
    const auto changed = [&] { return game.runtime().hasExited() || sightOf(game) != before; };
    std::vector<Point> spots = reachableButtons(game);
    for (int tried = 0; tried < kButtonsTried && !spots.empty(); ++tried) {
        const auto spot = spots.begin() + random.below(static_cast<int>(spots.size()));
        const Point point = *spot;
        spots.erase(spot);
        game.tap(point);
        if (game.waitUntil(changed, kPatience)) {
            return "a tap at " + std::to_string(point.x) + ", " + std::to_string(point.y);
        }
    }
    game.runtime().keyPress(Key::back);
    if (game.waitUntil(changed, kPatience)) {
        return "the back key";
    }
    return std::nullopt;
}

/// Launches the game and takes it to the menu, to a tile of the picker, or to the hotel.
std::string goSomewhere(TestGame& game, Random& random) {
    launchToStartPage(game);
    playToMenu(game);
    const int choice = random.below(kTiles + 2);
    if (choice == 0) {
        return "the menu";
    }
    if (choice <= kTiles) {
        pickTile(game, choice);
        return "tile " + std::to_string(choice);
    }
    openHotel(game);
    return "the hotel";
}

std::string recentDeeds(const Monkey& monkey) {
    std::string deeds;
    for (const std::string& deed : monkey.recent()) {
        deeds += "\n  " + deed;
    }
    return deeds;
}

/// Plays rounds until the monkey has sent that many events. Stops at the first fault.
void playRounds(std::uint64_t seed, long events) {
    TemporaryFolder data;
    Random choices(seed);
    long sent = 0;
    for (int round = 0; sent < events; ++round) {
        std::ostringstream where;
        where << "seed " << seed << ", round " << round << " from ";
        TestGame game({.dataFolder = data.path(), .seed = seed + round});
        Monkey monkey(game, seed * kEventsPerRound + round);
        try {
            where << goSomewhere(game, choices);
            long checked = 0;
            while (monkey.events() < kEventsPerRound && !game.runtime().hasExited()) {
                monkey.act();
                if (monkey.events() - checked >= kEventsBetweenChecks &&
                    !game.runtime().hasExited()) {
                    checked = monkey.events();
                    monkey.calmDown();
                    const std::string seen = sightOf(game);
                    ASSERT_TRUE(findAWayOn(game, choices))
                        << "no way on from \"" << seen << "\" after " << monkey.events()
                        << " events, " << where.str() << "; the last deeds:" << recentDeeds(monkey);
                }
            }
        } catch (const std::exception& error) {
            FAIL() << error.what() << " at " << where.str() << " after " << monkey.events()
                   << " events; the last deeds:" << recentDeeds(monkey);
        }
        sent += std::max(monkey.events(), 1L);
        std::cout << where.str() << ": " << monkey.events() << " events"
                  << (game.runtime().hasExited() ? ", until the player left" : "") << "\n";
    }
}

// Taps, drags, keys, a lost focus, a lost network and a failing server, through every game: the
// trace log fails the test at any error that escapes a handler, and ASan at any leak.
TEST(Monkey, NeverBreaksTheGameNorLeavesAScreenWithoutAWayOn) {
    const auto seed =
        static_cast<std::uint64_t>(numberFromEnvironment("PAWKEEP_MONKEY_SEED", kFirstSeed));
    playRounds(seed, numberFromEnvironment("PAWKEEP_MONKEY_EVENTS", kEventsInATestRun));
}

} // namespace
} // namespace pawkeep::test
