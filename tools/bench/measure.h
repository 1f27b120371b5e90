#pragma once

#include "runtime/render/renderer.h"
#include "support/test_game.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace pawkeep::bench {

/// The screen on which every figure is taken.
constexpr WindowSize kFullHd{1920, 1080};

/// How long a change of screen took, and in how many frames.
struct Change {
    double milliseconds = 0;
    int frames = 0;
};

/// A headless game on a screen of 1920 by 1080, drawn by the real renderer after every frame as
/// the window draws it, with its art prepared as the loading screen leaves it. One renderer draws
/// the whole run, so a screen that opens finds the rasters of those before it, and no others.
class DrawnGame : public test::TestGame, private Owner {
public:
    DrawnGame();

    /// Times every frame that `play` runs, each with its drawing, until it returns.
    void timeFrames(const std::function<void()>& play);
    /// Times that many frames, each after `input`, the player's input for it.
    void timeFrames(int frames, const std::function<void()>& input);

    /// The time from `press`, a finger coming down, to the end of the drawing of the first frame in
    /// which `arrived` holds. As in the window, the picture is drawn at once after input, and then
    /// as frames fall due, the first of them a whole step after the press.
    Change timeChange(const std::function<void()>& press, const std::function<bool()>& arrived);
    /// The same for a tap on the object that is held for a frame, from the press or the release,
    /// whichever changes the screen.
    Change timeChange(const DisplayObject& button, const std::function<bool()>& arrived);
    /// The same for the first object of that name that can be seen.
    Change timeChange(std::string_view button, const std::function<bool()>& arrived);

    /// Sets the counters of the frames timed so far: `p50_ms`, `p99_ms`, `worst_ms`, `frames`,
    /// `drawn` (the share of the screen drawn in a frame, on average) and `waited_ms` (the time
    /// spent waiting for replies, in all). The time of the benchmark is that of the mean frame.
    void reportFrames(benchmark::State& state) const;

    const Renderer& renderer() const { return renderer_; }

private:
    using Clock = std::chrono::steady_clock;

    void drawInFrame();
    void draw();
    /// The time the game has waited for the built-in server since the last call, in ms. The
    /// window never waits for a reply, so a frame's time leaves it out.
    double newlyWaited();
    /// What the window does after a frame's drawing, in the time left of the first half of it. It
    /// counts in no frame's time.
    void workAhead(Clock::time_point frameStart);

    Renderer renderer_;
    std::vector<double> times_;
    double drawnPixels_ = 0;
    /// Frames that the game runs by itself are drawn as they start, and timed while `timing_`.
    bool drawsInFrames_ = true;
    bool timing_ = false;
    std::optional<Clock::time_point> frameStart_;
    Clock::duration idled_{0};
    std::chrono::nanoseconds lastWaited_{0};
    double waitedMs_ = 0;
};

/// Sets the counters `change_ms`, which is also the time of the benchmark, and `frames`.
void reportChange(benchmark::State& state, const Change& change);

/// For `->Apply`: a benchmark that runs its play once and reports its own time.
void once(benchmark::internal::Benchmark* benchmark);

} // namespace pawkeep::bench
