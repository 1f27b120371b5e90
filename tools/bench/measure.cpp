/*
 * Measures what the game's frames and changes of screen cost, drawing included. Frames are drawn
 * either by the ENTER_FRAME listener or by a timing loop that first clears `drawsInFrames_`, so
 * that no frame is drawn twice. Waits for the server and idle work are kept out of the frame
 * times, which gather in `times_` until `reportFrames` sums them up.
 */
#include "measure.h"

#include "runtime/display/stage.h"
#include "runtime/symbols/symbol_library.h"
#include "runtime/time/idle_work.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace pawkeep::bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// A display frame of the window, which runs them on a fixed step.
constexpr double kFrameStep = 1000.0 / Stage::kFrameRate;
/// The window works ahead until half a frame has passed.
constexpr std::chrono::microseconds kIdleUntil{static_cast<int>(kFrameStep * 1000 / 2)};
/// A change of screen that has not come after this much game time never will.
constexpr double kPatience = 30000;

Options fullHd() {
    Options options;
    options.size = kFullHd;
    return options;
}

// Takes a copy, as it sorts. The index rounds down: of 900 times, 99 percent gives 899 * 99 / 100
// = 890. An empty list would wrap `size() - 1`, so `reportFrames` returns before that.
double percentile(std::vector<double> times, std::size_t percent) {
    std::ranges::sort(times);
    return times[(times.size() - 1) * percent / 100];
}

} // namespace

DrawnGame::DrawnGame() : TestGame(fullHd()), renderer_(kFullHd.width, kFullHd.height) {
    while (runtime().library().prepareNext()) {
    }
    stage().addEventListener(Event::ENTER_FRAME, static_cast<Owner*>(this),
                             [this] { drawInFrame(); });
}

void DrawnGame::drawInFrame() {
    if (!drawsInFrames_) {
        return;
    }
    const Clock::time_point now = Clock::now();
    if (timing_ && frameStart_) {
        // A frame lasts from the start of its drawing to the start of the next: 20 ms apart, with
        // 6 idled and 3 waited, counts as 11. The first frame has no start to measure from and
        // only sets one.
        times_.push_back(Milliseconds(now - *frameStart_ - idled_).count() - newlyWaited());
    }
    frameStart_ = now;
    newlyWaited();
    draw();
    const Clock::time_point idleFrom = Clock::now();
    workAhead(now);
    idled_ = Clock::now() - idleFrom;
    // A wait within the idle work is in `idled_` already.
    newlyWaited();
}

void DrawnGame::workAhead(Clock::time_point frameStart) {
    // The time is checked between pieces of work, so the last piece may run past the limit.
    while (Clock::now() < frameStart + kIdleUntil && runtime().idle().runNext()) {
    }
}

void DrawnGame::draw() {
    for (const PixelRect& drawn : renderer_.render()) {
        drawnPixels_ += timing_ ? drawn.width * drawn.height : 0;
    }
}

// Each call uses up the wait it returns, so callers also call it just to discard a wait that
// belongs to no frame.
double DrawnGame::newlyWaited() {
    const std::chrono::nanoseconds waited = network().waited();
    const double since = Milliseconds(waited - lastWaited_).count();
    lastWaited_ = waited;
    waitedMs_ += timing_ ? since : 0;
    return since;
}

void DrawnGame::timeFrames(const std::function<void()>& play) {
    timing_ = true;
    // Without this, the first time would include the gap since the last frame before `play`.
    frameStart_.reset();
    play();
    timing_ = false;
}

void DrawnGame::timeFrames(int frames, const std::function<void()>& input) {
    drawsInFrames_ = false;
    timing_ = true;
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        newlyWaited();
        input();
        this->frames(1);
        draw();
        times_.push_back(Milliseconds(Clock::now() - start).count() - newlyWaited());
        workAhead(start);
    }
    timing_ = false;
    drawsInFrames_ = true;
}

Change DrawnGame::timeChange(const std::function<void()>& press,
                             const std::function<bool()>& arrived) {
    drawsInFrames_ = false;
    Clock::time_point start = Clock::now();
    press();
    draw();
    Change change{.milliseconds = Milliseconds(Clock::now() - start).count()};
    while (!arrived()) {
        const double due = ++change.frames * kFrameStep;
        if (due > kPatience) {
            drawsInFrames_ = true;
            throw std::runtime_error("the new screen never came");
        }
        start = Clock::now();
        frames(1);
        draw();
        // Models the window's clock: a frame starts when due, or at once if the work before it ran
        // late. With a step of 20 ms, a press of 5 and a frame of 4 end at 24; a second frame of
        // 30 ends at 70, and a third, due at 60, starts at 70.
        change.milliseconds =
            std::max(change.milliseconds, due) + Milliseconds(Clock::now() - start).count();
    }
    drawsInFrames_ = true;
    return change;
}

Change DrawnGame::timeChange(std::string_view button, const std::function<bool()>& arrived) {
    const DisplayObject* pressed = seen(button);
    if (pressed == nullptr) {
        throw std::runtime_error("no " + std::string(button) + " to press");
    }
    return timeChange(*pressed, arrived);
}

Change DrawnGame::timeChange(const DisplayObject& button, const std::function<bool()>& arrived) {
    const Point at = reach(button);
    // The pointer gets there before the clock starts, so the move is not timed.
    move(at);
    drawsInFrames_ = false;
    const Clock::time_point start = Clock::now();
    press(at);
    draw();
    if (arrived()) {
        const Change change{.milliseconds = Milliseconds(Clock::now() - start).count()};
        release(at);
        frames(1);
        drawsInFrames_ = true;
        return change;
    }
    // The finger rests for a frame, and the screen changes when it lifts.
    frames(1);
    draw();
    // Starts a new measurement at the release; the press and the frame it was held for are left
    // out.
    return timeChange([&] { release(at); }, arrived);
}

void DrawnGame::reportFrames(benchmark::State& state) const {
    if (times_.empty()) {
        state.SkipWithError("no frame was timed");
        return;
    }
    const auto frames = static_cast<double>(times_.size());
    state.SetIterationTime(std::reduce(times_.begin(), times_.end()) / frames / 1000);
    state.counters["p50_ms"] = percentile(times_, 50);
    state.counters["p99_ms"] = percentile(times_, 99);
    state.counters["worst_ms"] = percentile(times_, 100);
    state.counters["frames"] = frames;
    state.counters["drawn"] = drawnPixels_ / frames / (kFullHd.width * kFullHd.height);
    state.counters["waited_ms"] = waitedMs_;
}

void reportChange(benchmark::State& state, const Change& change) {
    state.SetIterationTime(change.milliseconds / 1000);
    state.counters["change_ms"] = change.milliseconds;
    state.counters["frames"] = change.frames;
}

void once(benchmark::internal::Benchmark* benchmark) {
    // The manual time makes the library take the figure given to `SetIterationTime` instead of its
    // own clock, which would count the launch too.
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace pawkeep::bench
