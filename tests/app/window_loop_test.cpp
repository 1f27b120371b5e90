#include "app/window_loop.h"
#include "support/eventually.h"
#include "support/reference_scene.h"
#include "support/virtual_display.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace pawkeep {
namespace {

using namespace std::chrono_literals;

/// Stage points from the sponge's place to above the pet's eye.
constexpr Point kStrokeFrom{822, 500};
constexpr Point kStrokeTo{680, 300};
constexpr int kStrokeSteps = 12;

/// Moves the real pointer over the screen's pixels, as a hand would, with the button held.
void strokeWithTheMouse(const WindowSize& screen) {
    const auto onScreen = [&](Point stage) {
        return std::to_string(std::lround(stage.x * screen.width / Stage::kWidth)) + ' ' +
               std::to_string(std::lround(stage.y * screen.height / Stage::kHeight));
    };
    std::string moves = "mousemove " + onScreen(kStrokeFrom) + " mousedown 1";
    for (int step = 1; step <= kStrokeSteps; ++step) {
        const Point at = kStrokeFrom + (kStrokeTo - kStrokeFrom) * (double(step) / kStrokeSteps);
        moves += " sleep 0.03 mousemove " + onScreen(at);
    }
    EXPECT_TRUE(test::VirtualDisplay::xdotool(moves + " sleep 0.5 mouseup 1"));
}

class TheWindow : public testing::TestWithParam<WindowSize> {};

// The screen's own pixels, at any size, are what the renderer draws for that size from scratch:
// nothing is scaled up, and the areas drawn while the sponge moved leave no trace.
TEST_P(TheWindow, ShowsTheSpongeThatThePointerMovedAsSharpAsAFrameDrawnWhole) {
    const WindowSize screen = GetParam();
    const test::VirtualDisplay display(screen.width, screen.height);
    test::TestGame game({.size = screen});
    const test::ReferenceScene scene(game, 30);
    Window window(screen);

    std::thread hand([&] {
        EXPECT_TRUE(test::eventually([&] { return display.pixel(0, 0) != 0xFF000000U; }));
        strokeWithTheMouse(screen);
        std::raise(SIGTERM);
    });
    runInWindow(game.runtime(), window);
    hand.join();

    const DisplayObject& sponge = scene.clip().child("sponge");
    EXPECT_NEAR(sponge.x(), kStrokeTo.x, 1);
    EXPECT_NEAR(sponge.y(), kStrokeTo.y, 1);
    EXPECT_TRUE(sponge.hitTestObject(scene.clip().child("pet")));
    const Raster& whole = game.screen();
    EXPECT_TRUE(test::eventually([&] { return display.screen() == whole; }));
}

INSTANTIATE_TEST_SUITE_P(AtTheStagesSizeAndAtFullHd, TheWindow,
                         testing::Values(WindowSize{1280, 768}, WindowSize{1920, 1080}),
                         [](const auto& size) {
                             return std::to_string(size.param.width) + 'x' +
                                    std::to_string(size.param.height);
                         });

} // namespace
} // namespace pawkeep
