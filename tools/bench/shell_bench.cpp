/*
 * Measures the screens around the games: frames drawn while a pointer wanders or drags the picker,
 * and the time a button takes to lead to another screen. The `at...` functions bring a new game to
 * its starting screen before any timing begins, and `atPicker` builds on `atMenu`. They are passed
 * as plain function pointers, so one benchmark body serves several screens.
 */
#include "measure.h"
#include "support/journeys.h"

#include <cmath>

namespace pawkeep::bench {
namespace {

constexpr int kFrames = 300;
/// The picker's tiles fly in when it opens.
constexpr double kSettling = 1000;
/// Where the finger holds the picker, and how far it drags it up and back.
constexpr Point kHold{640, 600};
constexpr double kStroke = 200;

/// A pointer that wanders over the whole screen, over every button in turn.
class Wanderer {
public:
    explicit Wanderer(test::TestGame& game) : game_(game) {}

    void move() {
        const double time = ++frame_ / 20.0;
        // The pointer stays within x 80 to 1200 and y 54 to 714. The two rates differ, so it
        // doesn't run to and fro on one line.
        game_.move({640 + 560 * std::sin(time), 384 + 330 * std::sin(time * 1.7)});
    }

private:
    test::TestGame& game_;
    int frame_ = 0;
};

// Asking has an effect: it clears the way first, each time the condition is tested, and only then
// compares the label.
bool showing(DrawnGame& game, const std::string& label) {
    test::clearTheWay(game);
    return game.root().currentLabel() == label;
}

void atStartPage(DrawnGame& game) {
    test::launchToStartPage(game);
    game.frames(1);
    test::clearTheWay(game);
}

void atMenu(DrawnGame& game) {
    test::launchToStartPage(game);
    test::playToMenu(game);
}

void atPicker(DrawnGame& game) {
    atMenu(game);
    test::tapToScreen(game, "level_mc1", "levelpage");
}

void shellScreen(benchmark::State& state, void (*reach)(DrawnGame&)) {
    for (auto _ : state) {
        DrawnGame game;
        reach(game);
        Wanderer pointer(game);
        game.timeFrames(kFrames, [&] { pointer.move(); });
        game.reportFrames(state);
    }
}
BENCHMARK_CAPTURE(shellScreen, startPage, atStartPage)->Apply(once);
BENCHMARK_CAPTURE(shellScreen, menu, atMenu)->Apply(once);

/// The picker's tiles dragged up and down.
void shellPickerScrolling(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        atPicker(game);
        game.wait(kSettling);
        game.press(kHold);
        int frame = 0;
        game.timeFrames(kFrames, [&] {
            // `1 - cos` starts near 0, so the drag begins without a jump from where the finger was
            // pressed. It runs from 0 to 2, which takes the finger from y 600 up to 200 and back
            // in about 94 frames.
            game.move({kHold.x, kHold.y - kStroke * (1 - std::cos(++frame / 15.0))});
        });
        game.release(kHold);
        game.reportFrames(state);
    }
}
BENCHMARK(shellPickerScrolling)->Apply(once);

// `reach` runs before the timing. The change counts as done once the root's current label equals
// `label`.
struct ShellChange {
    void (*reach)(DrawnGame&);
    const char* button;
    const char* label;
};

void shellChange(benchmark::State& state, ShellChange change) {
    for (auto _ : state) {
        DrawnGame game;
        change.reach(game);
        reportChange(state,
                     game.timeChange(change.button, [&] { return showing(game, change.label); }));
    }
}
BENCHMARK_CAPTURE(shellChange, startToMenu, {atStartPage, "play_mc", "mainlevelpage"})->Apply(once);
BENCHMARK_CAPTURE(shellChange, menuToPicker, {atMenu, "level_mc1", "levelpage"})->Apply(once);
BENCHMARK_CAPTURE(shellChange, menuToHotel, {atMenu, "level_mc2", "page4"})->Apply(once);
BENCHMARK_CAPTURE(shellChange, menuToStart, {atMenu, "home_btn", "startpage"})->Apply(once);
BENCHMARK_CAPTURE(shellChange, pickerToMenu, {atPicker, "back_btn", "mainlevelpage"})->Apply(once);

} // namespace
} // namespace pawkeep::bench
