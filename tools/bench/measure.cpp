#include "measure.h"

#include "runtime/symbols/symbol_library.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace pawkeep::bench {
namespace {

constexpr WindowSize kScreen{1920, 1080};
constexpr int kFrames = 900;
constexpr int kCopies = 101;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double percentile(std::vector<double> times, std::size_t percent) {
    std::ranges::sort(times);
    return times[(times.size() - 1) * percent / 100];
}

double plainCopy(const Raster& frame) {
    Raster copy = frame;
    std::vector<double> times(kCopies);
    for (double& time : times) {
        time = millisecondsOf([&] {
            copy = frame;
            benchmark::DoNotOptimize(copy.row(0));
            benchmark::ClobberMemory();
        });
    }
    return percentile(times, 50);
}

/// What the game has done by the time its loading screen ends.
void warmUp(Renderer& renderer) {
    while (runtime().library().prepareNext()) {
    }
    renderer.render();
}

} // namespace

Options fullHd(Options options) {
    options.size = kScreen;
    return options;
}

void measureFrames(benchmark::State& state, test::TestGame& game,
                   const std::function<void()>& play) {
    Renderer renderer(kScreen.width, kScreen.height);
    warmUp(renderer);
    std::vector<double> times;
    double pixels = 0;
    while (state.KeepRunning()) {
        times.push_back(millisecondsOf([&] {
            play();
            game.frames(1);
            for (const PixelRect& drawn : renderer.render()) {
                pixels += drawn.width * drawn.height;
            }
        }));
    }
    const auto frames = static_cast<double>(times.size());
    state.counters["p99_ms"] = percentile(times, 99);
    state.counters["worst_ms"] = percentile(times, 100);
    state.counters["copies"] =
        std::reduce(times.begin(), times.end()) / frames / plainCopy(renderer.picture());
    state.counters["pixels"] = pixels / frames;
}

void measureChange(benchmark::State& state, const std::function<void()>& change) {
    Renderer renderer(kScreen.width, kScreen.height);
    warmUp(renderer);
    while (state.KeepRunning()) {
        change();
        renderer.render();
    }
}

void asFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kFrames)->Unit(benchmark::kMillisecond);
}

void asChange(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace pawkeep::bench
