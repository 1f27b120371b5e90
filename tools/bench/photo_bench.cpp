#include "measure.h"
#include "steps1/photo_walkthrough.h"
#include "support/journeys.h"

#include <cmath>

namespace pawkeep::bench {
namespace {

constexpr int kPet = 3;
constexpr int kScenes = 3;
constexpr int kDressingFrames = 300;

void awaitNext(DrawnGame& game) {
    if (!game.waitUntil([&] { return game.seen("nextBtn") != nullptr; }, 1000)) {
        throw std::runtime_error("the scene offered no way on");
    }
}

/// From a fresh launch to the start of that care scene, the ones before played through.
void playToScene(DrawnGame& game, std::int64_t scene) {
    test::launchToStartPage(game);
    test::playToMenu(game);
    test::startPhotoGame(game, kPet);
    for (int played = 1; played < scene; ++played) {
        test::playScene(game);
        awaitNext(game);
        game.tap("nextBtn");
    }
}

/// The photo game's care scenes, each played through by a child who does what it shows.
void photoCare(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        playToScene(game, state.range(0));
        game.timeFrames([&] { test::playScene(game); });
        game.reportFrames(state);
    }
}
BENCHMARK(photoCare)->ArgName("scene")->DenseRange(1, kScenes)->Apply(once);

/// The dressing screen with a pointer that wanders over the pet and the menus.
void photoDressing(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        test::launchToStartPage(game);
        test::skipToDressing(game, kPet);
        int frame = 0;
        game.timeFrames(kDressingFrames, [&] {
            const double time = ++frame / 20.0;
            game.move({640 + 560 * std::sin(time), 384 + 330 * std::sin(time * 1.7)});
        });
        game.reportFrames(state);
    }
}
BENCHMARK(photoDressing)->Apply(once);

bool photoOnFrame(DrawnGame& game, int frame) {
    const MovieClip* main = game.root().find("cont_mc.bgClip.main");
    return main != nullptr && main->currentFrame() == frame;
}

/// From the tap on a pet of the picker to the game's first screen, where it waits a moment before
/// the cleaning.
void photoOpening(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        test::launchToStartPage(game);
        test::playToMenu(game);
        test::tapToScreen(game, "level_mc1", "levelpage");
        const MovieClip& tile = game.root().child("slectmc.stepMC.p" + std::to_string(kPet));
        reportChange(state, game.timeChange(tile, [&] { return photoOnFrame(game, 1); }));
    }
}
BENCHMARK(photoOpening)->Apply(once);

/// From Next at the end of a care scene to the next scene, or to the dressing after the last.
void photoNextScene(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        playToScene(game, state.range(0));
        test::playScene(game);
        awaitNext(game);
        const int next = static_cast<int>(state.range(0)) + 2;
        reportChange(state, game.timeChange("nextBtn", [&] { return photoOnFrame(game, next); }));
    }
}
BENCHMARK(photoNextScene)->ArgName("from_scene")->DenseRange(1, kScenes)->Apply(once);

} // namespace
} // namespace pawkeep::bench
