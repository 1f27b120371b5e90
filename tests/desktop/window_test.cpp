/*
 * Opens a Window on a virtual screen, lets xdotool act as the user, and checks both the input that
 * arrives in the sink and the pixels that the screen shows. Events take effect only while the
 * window is pumped, so waiting goes through pumpUntil(), which pumps before each look at its
 * condition. The last test needs no screen: it checks the error for a missing one.
 */
#include "desktop/window.h"
#include "support/eventually.h"
#include "support/scoped_variable.h"
#include "support/virtual_display.h"

#include "recording_sink.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

namespace pawkeep {
namespace {

using namespace std::chrono_literals;
using test::eventually;
using test::ScopedVariable;
using testing::ElementsAre;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// Colours are written as alpha, red, green and blue, 8 bits each: here alpha is FF (opaque), red
// E0, green 40 and blue 20.
constexpr std::uint32_t kRed = 0xFFE04020;
constexpr std::uint32_t kBlue = 0xFF2040E0;
constexpr std::uint32_t kGreen = 0xFF20C040;

class RealWindow : public testing::Test {
protected:
    void xdotool(const std::string& arguments) {
        // A failed ASSERT_TRUE returns from this helper only, so the calling test goes on with the
        // failure noted.
        ASSERT_TRUE(test::VirtualDisplay::xdotool(arguments)) << arguments;
    }
    void toWindow(const std::string& command, const std::string& arguments = "") {
        // The %1 is xdotool's name for the first window that the search found.
        xdotool("search --name '^Pawkeep$' " + command + " %1 " + arguments);
    }
    template <typename Condition>
    bool pumpUntil(Window& window, Condition holds) {
        // The condition counts only after a pump() that returned true, so a window that was told
        // to close can't fulfil it.
        return eventually([&] { return window.pump(sink, 5ms) && holds(); });
    }
    std::vector<std::string> inputUpTo(Window& window, const std::string& last) {
        // If the last line never comes, the wait runs out and the lines so far are returned, so
        // the caller's comparison shows what is missing.
        pumpUntil(window, [&] { return !sink.lines.empty() && sink.lines.back() == last; });
        return sink.take();
    }

    test::VirtualDisplay display{kScreenWidth, kScreenHeight};
    test::RecordingSink sink;
};

TEST_F(RealWindow, FillsTheScreenAndDeliversInputInStageCoordinatesUntilTerminated) {
    Window window(std::nullopt);
    EXPECT_EQ(window.width(), kScreenWidth);
    EXPECT_EQ(window.height(), kScreenHeight);
    EXPECT_TRUE(pumpUntil(window, [&] { return sink.active; }));
    window.setCursor(Cursor::hand);
    xdotool("mousemove 480 270");
    // Each axis has its own scale: 480 × 1280 / 1920 = 320 across, and 270 × 768 / 1080 = 192
    // down.
    inputUpTo(window, "move 320 192");

    // Three things here must leave no line: the click of button 3, the move by 3 and 2 pixels that
    // is still part of a tap, and the key "a". Escape arrives as "back".
    xdotool("click 3 mousedown 1 mousemove 483 272 mousemove 1440 810 mouseup 1 key a Escape Menu");
    EXPECT_THAT(inputUpTo(window, "menu"),
                ElementsAre("press 320 192", "move 960 576", "release 960 576", "back", "menu"));

    // The signal doesn't end the process; it makes pump() return false.
    std::raise(SIGTERM);
    EXPECT_TRUE(eventually([&] { return !window.pump(sink, 5ms); }));
}

TEST_F(RealWindow, ShowsOnlyWhatChangedAndKeepsItsPictureWhenHiddenOrResized) {
    Window window(WindowSize{kScreenWidth, kScreenHeight});
    const auto shows = [&](int x, int y, std::uint32_t colour) {
        return pumpUntil(window, [&] { return display.pixel(x, y) == colour; });
    };
    // An empty list of changed parts stands for the whole picture.
    window.present(Raster(kScreenWidth, kScreenHeight, kRed), {});
    // Columns -10 to 49 and rows 100 to 149: the part left of the screen is cut off, so (49, 149)
    // is the last pixel to turn blue and column 50 stays red.
    const PixelRect overTheEdge{-10, 100, 60, 50};
    window.present(Raster(kScreenWidth, kScreenHeight, kBlue), {&overTheEdge, 1});
    EXPECT_TRUE(shows(49, 149, kBlue));
    EXPECT_TRUE(shows(50, 149, kRed));
    const PixelRect inside{300, 400, 20, 10};
    Raster green(kScreenWidth, kScreenHeight, kGreen);
    // The last pixel of the part, at 300 + 20 - 1 = 319 and 400 + 10 - 1 = 409, gets a colour of
    // its own, so a copy that is off by one pixel would show.
    green.row(409)[319] = kBlue;
    window.present(green, {&inside, 1});
    EXPECT_TRUE(shows(300, 400, kGreen));
    EXPECT_TRUE(shows(319, 409, kBlue));
    EXPECT_EQ(display.pixel(318, 409), kGreen);
    EXPECT_EQ(display.pixel(320, 409), kRed);
    EXPECT_EQ(display.pixel(319, 410), kRed);
    EXPECT_EQ(display.pixel(299, 399), kRed);

    toWindow("windowunmap --sync");
    EXPECT_TRUE(pumpUntil(window, [&] { return !sink.active; }));
    EXPECT_NE(display.pixel(49, 149), kBlue);
    toWindow("windowmap --sync");
    // The picture has to come back without another present().
    EXPECT_TRUE(shows(49, 149, kBlue));

    toWindow("windowsize", "640 384");
    // The window learns its new size while pumping, so a picture of that size is presented only
    // after this wait.
    ASSERT_TRUE(pumpUntil(window, [&] { return window.width() == 640; }));
    window.present(Raster(640, 384, kBlue), {});
    EXPECT_TRUE(shows(639, 383, kBlue));
}

// The renderer draws into the window's own pixels, which a resize replaces: the window hands out
// the new ones at once, and never the old ones again.
TEST_F(RealWindow, HandsOutItsOwnPixelsToDrawIntoAndNewOnesAfterAResize) {
    Window window(WindowSize{kScreenWidth, kScreenHeight});
    std::optional<Raster> own = window.newSurface();
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->width(), kScreenWidth);
    EXPECT_TRUE(own->borrowed());
    // The pixels are handed out once; there is nothing new to give until a resize replaces them.
    EXPECT_FALSE(window.newSurface().has_value());
    // Fills all rows in one run, which relies on them lying one after another without gaps.
    std::fill_n(own->row(0), kScreenWidth * kScreenHeight, kRed);
    window.present(*own, {});
    EXPECT_TRUE(pumpUntil(window, [&] { return display.pixel(960, 540) == kRed; }));
    const PixelRect part{100, 100, 20, 20};
    own->row(110)[110] = kGreen;
    window.present(*own, {&part, 1});
    EXPECT_TRUE(pumpUntil(window, [&] { return display.pixel(110, 110) == kGreen; }));

    toWindow("windowsize", "640 384");
    ASSERT_TRUE(pumpUntil(window, [&] { return window.width() == 640; }));
    own = window.newSurface();
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->width(), 640);
    EXPECT_EQ(own->height(), 384);
    std::fill_n(own->row(0), 640 * 384, kBlue);
    // Only a small part is named as changed, yet the far corner must turn blue too: the first
    // picture after a resize is shown whole.
    window.present(*own, {&part, 1});
    EXPECT_TRUE(pumpUntil(window, [&] { return display.pixel(639, 383) == kBlue; }));
    EXPECT_FALSE(window.newSurface().has_value());
}

TEST(NoDisplay, TheMessagePointsToTheDriver) {
    const ScopedVariable display("DISPLAY", std::nullopt);
    // SDL may choose between x11, which can't start without DISPLAY, and offscreen, which needs no
    // display; the constructor has to throw all the same.
    const ScopedVariable drivers("SDL_VIDEODRIVER", "x11,offscreen");
    EXPECT_THAT([] { Window window(std::nullopt); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("pawkeep-drive")));
}

} // namespace
} // namespace pawkeep
