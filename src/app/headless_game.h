#pragma once

#include "app/application.h"
#include "desktop/curl_network.h"
#include "desktop/headless_system.h"
#include "desktop/silent_audio.h"
#include "graphics/geometry.h"
#include "runtime/render/renderer.h"

namespace pawkeep {

/// The whole game without window or speaker, on a virtual clock: what the driver, the tests and the
/// benchmark play. Nothing is on the stage until `launch`.
class HeadlessGame {
public:
    HeadlessGame(const Options& options, SymbolLibrary& library);

    void launch() { application_.launch(); }

    void frames(int count);
    /// Lets at least that much game time pass.
    void wait(double milliseconds);

    void move(Point point) { runtime().pointerMove(point.x, point.y); }
    void press(Point point) { runtime().pointerPress(point.x, point.y); }
    void release(Point point) { runtime().pointerRelease(point.x, point.y); }
    /// A finger down, one frame, the finger up, one frame.
    void tap(Point point);
    void setNetwork(bool reachable);

    /// The screen as it is now.
    const Raster& screen();
    /// Writes it as a PNG. Throws when that fails.
    void shot(const std::filesystem::path& file);

    Runtime& runtime() { return application_.runtime(); }
    standin::LocalServer& server() { return application_.server(); }
    /// It waits for replies before each frame, which the window's does not.
    const CurlNetwork& network() const { return network_; }
    HeadlessSystem& system() { return system_; }

private:
    SilentAudio audio_;
    CurlNetwork network_;
    HeadlessSystem system_;
    Application application_;
    std::optional<Renderer> renderer_;
};

/// Throws when the file can't be written.
void writePng(const Raster& picture, const std::filesystem::path& file);

} // namespace pawkeep
