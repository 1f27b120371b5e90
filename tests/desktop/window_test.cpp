#include "desktop/window.h"
#include "runtime/storage/atomic_file.h"
#include "support/temporary_folder.h"

#include "eventually.h"
#include "recording_sink.h"
#include "scoped_variable.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>

#include <sys/prctl.h>
#include <sys/wait.h>

namespace pawkeep {
namespace {

using namespace std::chrono_literals;
using test::eventually;
using test::ScopedVariable;
using testing::ElementsAre;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr std::uint32_t kRed = 0xFFE04020;
constexpr std::uint32_t kBlue = 0xFF2040E0;

/// An X server of the test's own, whose screen is a file.
class VirtualDisplay {
public:
    VirtualDisplay() : server_(fork()) {
        const std::string numberFile = folder_.path() / "number";
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (std::freopen(numberFile.c_str(), "w", stdout) != nullptr) {
                execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24",
                       "-noreset", "-nolisten", "tcp", "-fbdir", folder_.path().c_str(), nullptr);
            }
            _exit(EXIT_FAILURE);
        }
        eventually([&] { return (number_ = readFile(numberFile).value_or("")).ends_with('\n'); });
    }
    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    std::string name() const { return ':' + number_.substr(0, number_.find('\n')); }

    std::uint32_t pixel(int x, int y) const {
        // The file ends with the pixels.
        const std::string screen = readFile(folder_.path() / "Xvfb_screen0").value();
        const std::size_t pixelsFromEnd = (kScreenHeight - y) * kScreenWidth - x;
        std::uint32_t value = 0;
        std::memcpy(&value, &screen[screen.size() - pixelsFromEnd * sizeof value], sizeof value);
        return value | 0xFF000000U;
    }

private:
    test::TemporaryFolder folder_;
    pid_t server_;
    std::string number_;
};

class RealWindow : public testing::Test {
protected:
    void xdotool(const std::string& arguments) {
        ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
    }
    void toWindow(const std::string& command, const std::string& arguments = "") {
        xdotool("search --name '^Pawkeep$' " + command + " %1 " + arguments);
    }
    template <typename Condition>
    bool pumpUntil(Window& window, Condition holds) {
        return eventually([&] { return window.pump(sink, 5ms) && holds(); });
    }
    std::vector<std::string> inputUpTo(Window& window, const std::string& last) {
        pumpUntil(window, [&] { return !sink.lines.empty() && sink.lines.back() == last; });
        return sink.take();
    }

    VirtualDisplay display;
    ScopedVariable displayName{"DISPLAY", display.name()};
    ScopedVariable driver{"SDL_VIDEODRIVER", "x11"};
    /// Or libdbus launches a session bus for the new display, and leaks while it does.
    ScopedVariable bus{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
    test::RecordingSink sink;
};

TEST_F(RealWindow, FillsTheScreenAndDeliversInputInStageCoordinatesUntilTerminated) {
    Window window(std::nullopt);
    EXPECT_EQ(window.width(), kScreenWidth);
    EXPECT_EQ(window.height(), kScreenHeight);
    EXPECT_TRUE(pumpUntil(window, [&] { return sink.active; }));
    window.setCursor(Cursor::hand);
    xdotool("mousemove 480 270");
    inputUpTo(window, "move 320 192");

    xdotool("click 3 mousedown 1 mousemove 483 272 mousemove 1440 810 mouseup 1 key a Escape Menu");
    EXPECT_THAT(inputUpTo(window, "menu"),
                ElementsAre("press 320 192", "move 960 576", "release 960 576", "back", "menu"));

    std::raise(SIGTERM);
    EXPECT_TRUE(eventually([&] { return !window.pump(sink, 5ms); }));
}

TEST_F(RealWindow, ShowsOnlyWhatChangedAndKeepsItsPictureWhenHiddenOrResized) {
    Window window(WindowSize{kScreenWidth, kScreenHeight});
    const auto shows = [&](int x, int y, std::uint32_t colour) {
        return pumpUntil(window, [&] { return display.pixel(x, y) == colour; });
    };
    window.present(Raster(kScreenWidth, kScreenHeight, kRed), {});
    const PixelRect overTheEdge{-10, 100, 60, 50};
    window.present(Raster(kScreenWidth, kScreenHeight, kBlue), {&overTheEdge, 1});
    EXPECT_TRUE(shows(49, 149, kBlue));
    EXPECT_TRUE(shows(50, 149, kRed));

    toWindow("windowunmap --sync");
    EXPECT_TRUE(pumpUntil(window, [&] { return !sink.active; }));
    EXPECT_NE(display.pixel(49, 149), kBlue);
    toWindow("windowmap --sync");
    EXPECT_TRUE(shows(49, 149, kBlue));

    toWindow("windowsize", "640 384");
    ASSERT_TRUE(pumpUntil(window, [&] { return window.width() == 640; }));
    window.present(Raster(640, 384, kBlue), {});
    EXPECT_TRUE(shows(639, 383, kBlue));
}

TEST(NoDisplay, TheMessagePointsToTheDriver) {
    const ScopedVariable display("DISPLAY", std::nullopt);
    const ScopedVariable drivers("SDL_VIDEODRIVER", "x11,offscreen");
    EXPECT_THAT([] { Window window(std::nullopt); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("pawkeep-drive")));
}

} // namespace
} // namespace pawkeep
