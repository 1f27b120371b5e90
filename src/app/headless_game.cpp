/*
 * Plays the game on demand: game time moves on as frames are run, so waiting becomes a count of
 * frames and a tap is spread over two. A change of the network is passed on to the runtime from
 * here, and the renderer is made when a picture is first asked for.
 */
#include "app/headless_game.h"

#include "app/settings.h"
#include "desktop/device_facts.h"
#include "graphics/codecs.h"
#include "runtime/display/stage.h"

#include <cmath>
#include <fstream>

namespace pawkeep {
namespace {

constexpr std::chrono::milliseconds kPatience{200};

CurlNetwork::Options patient(CurlNetwork::Options options) {
    options.patience = kPatience;
    return options;
}

DeviceFacts factsFor(const Options& options) {
    DeviceFacts facts = desktopFacts(options.language);
    if (options.manufacturer) {
        facts.manufacturer = *options.manufacturer;
    }
    if (options.size) {
        facts.screenWidth = options.size->width;
        facts.screenHeight = options.size->height;
    }
    return facts;
}

/// A run without a window is always repeatable.
Options seeded(Options options) {
    // Without a seed here, `Application` would take one from the random device.
    options.seed = options.seed.value_or(1);
    return options;
}

} // namespace

// The application comes last, here and among the members, because it is handed the audio, network
// and system built before it.
HeadlessGame::HeadlessGame(const Options& options, SymbolLibrary& library)
    : audio_(SoundLibrary(resourceFolder() / "sounds")),
      network_(patient(networkOptionsFor(options))), system_(factsFor(options), options.dataFolder),
      application_({audio_, network_, system_, options.dataFolder, resourceFolder() / "assets"},
                   library, seeded(options)) {}

void HeadlessGame::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        runtime().frame();
    }
}

void HeadlessGame::wait(double milliseconds) {
    // Rounded up so that no less than the asked time passes: at 25 frames a second, 50 ms would be
    // 1.25 frames, and 2 would be run.
    frames(static_cast<int>(std::ceil(milliseconds * Stage::kFrameRate / 1000)));
}

void HeadlessGame::tap(Point point) {
    move(point);
    press(point);
    frames(1);
    release(point);
    frames(1);
}

void HeadlessGame::setNetwork(bool reachable) {
    if (reachable != network_.reachable()) {
        network_.setReachable(reachable);
        runtime().networkChanged();
    }
}

const Raster& HeadlessGame::screen() {
    if (!renderer_) {
        renderer_.emplace(system_.facts().screenWidth, system_.facts().screenHeight);
    }
    renderer_->renderSharp();
    return renderer_->picture();
}

void HeadlessGame::shot(const std::filesystem::path& file) {
    writePng(screen(), file);
}

void writePng(const Raster& picture, const std::filesystem::path& file) {
    // The flush makes a failed write show in the stream's state here; left to the destructor it
    // would go unnoticed.
    if (!(std::ofstream(file, std::ios::binary) << encodePng(picture) << std::flush)) {
        throw std::runtime_error("can't write " + file.string());
    }
}

} // namespace pawkeep
