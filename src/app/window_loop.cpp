#include "app/window_loop.h"

#include "app/frame_pacer.h"
#include "app/memory_keeper.h"
#include "runtime/input/pointer.h"
#include "runtime/motion/tweens.h"
#include "runtime/render/renderer.h"
#include "runtime/symbols/symbol_library.h"
#include "runtime/time/idle_work.h"
#include "runtime/trace.h"
#include "runtime/web/web_client.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace pawkeep {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr Clock::duration kFrame = FramePacer::kFrame;
/// In the background frames are run in batches, and drawn only until the screen has settled.
constexpr Clock::duration kBackgroundBatch = 6 * kFrame;
constexpr Clock::duration kSettling = 1500ms;
constexpr int kSlowestRefresh = 30;
constexpr int kMostArenas = 2;
constexpr int kMappedFrom = 256 * 1024;

class WindowLoop : private InputSink {
public:
    WindowLoop(Runtime& runtime, Window& window)
        : runtime_(runtime), window_(window), reachable_(runtime.web().reachable()) {}

    void run() {
        do {
            runDueFrames();
            showCursor();
            draw();
            workAhead();
        } while (!runtime_.hasExited() && window_.pump(*this, timeToWait()));
    }

private:
    bool asleep() const { return !focused_ && Clock::now() > lastInput_ + kSettling; }

    void runDueFrames() {
        for (int due = pacer_.takeDue(Clock::now()); due > 0; --due) {
            runtime_.frame();
            cursorStale_ = true;
        }
        if (const bool reachable = runtime_.web().reachable(); reachable != reachable_) {
            reachable_ = reachable;
            runtime_.networkChanged();
        }
    }

    /// What the pointer is over is settled in the runtime's frames and on input; a frame drawn
    /// between them, for tweens alone, leaves it as it was. Asked before drawing, whose look
    /// ahead counts as a change, the pointer still has what it found in the frame.
    void showCursor() {
        if (std::exchange(cursorStale_, false)) {
            window_.setCursor(runtime_.pointer().cursor());
        }
    }

    void draw() {
        // Drawn straight into the window's own pixels where it has them, so that showing a
        // frame copies nothing.
        std::optional<Raster> surface = window_.newSurface();
        const bool resized = surface || !renderer_ ||
                             renderer_->picture().width() != window_.width() ||
                             renderer_->picture().height() != window_.height();
        if (surface) {
            renderer_.emplace(std::move(*surface));
        } else if (resized) {
            renderer_.emplace(window_.width(), window_.height());
        }
        std::vector<PixelRect> changed;
        if (resized || !asleep()) {
            lastDrawn_ = Clock::now();
            runtime_.showBetweenFrames(std::min(
                1.0, std::chrono::duration<double>(lastDrawn_ - pacer_.lastFrame()) / kFrame));
            changed = renderer_->render();
        }
        window_.present(renderer_->picture(), changed);
        if (!changed.empty() && !std::exchange(shownFirst_, true)) {
            trace("[Window] the first picture is on the screen");
        }
    }

    /// Uses the idle half of a frame: for what the game has asked to have made ahead, then for
    /// the art, which takes the first frames, those of the loading screen, and then to give back
    /// what the screens left behind hold.
    void workAhead() {
        const Clock::time_point deadline = pacer_.lastFrame() + kFrame / 2;
        while (Clock::now() < deadline) {
            if (!runtime_.idle().runNext() && !runtime_.library().prepareNext()) {
                memory_.giveBack(runtime_, *renderer_, deadline);
                return;
            }
        }
    }

    std::chrono::milliseconds timeToWait() const {
        Clock::time_point next = pacer_.lastFrame() + (asleep() ? kBackgroundBatch : kFrame);
        if (!asleep() && runtime_.tweens().running() > 0) {
            next = std::min(next, lastDrawn_ + Clock::duration(1s) / std::max(window_.refreshRate(),
                                                                              kSlowestRefresh));
        }
        return std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()));
    }

    /// The runtime, for a piece of input that has just come.
    Runtime& stirred() {
        lastInput_ = Clock::now();
        cursorStale_ = true;
        return runtime_;
    }

    void pointerMove(double x, double y) override { stirred().pointerMove(x, y); }
    void pointerPress(double x, double y) override { stirred().pointerPress(x, y); }
    void pointerRelease(double x, double y) override { stirred().pointerRelease(x, y); }
    void keyPress(Key key) override { stirred().keyPress(key); }
    void networkChanged() override { runtime_.networkChanged(); }

    void activate() override {
        focused_ = true;
        stirred().activate();
    }

    void deactivate() override {
        focused_ = false;
        stirred().deactivate();
    }

    Runtime& runtime_;
    Window& window_;
    std::optional<Renderer> renderer_;
    FramePacer pacer_{Clock::now()};
    MemoryKeeper memory_;
    Clock::time_point lastDrawn_ = pacer_.lastFrame();
    Clock::time_point lastInput_ = pacer_.lastFrame();
    /// The window's own focus: a stand-in's screen takes the application's, and must still be
    /// drawn.
    bool focused_ = true;
    bool reachable_;
    bool shownFirst_ = false;
    /// The cursor is to be looked up again before the next draw.
    bool cursorStale_ = true;
};

} // namespace

void keepMemoryReturnable() {
    mallopt(M_ARENA_MAX, kMostArenas);
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
}

void runInWindow(Runtime& runtime, Window& window) {
    WindowLoop(runtime, window).run();
}

} // namespace pawkeep
