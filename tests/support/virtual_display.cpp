/*
 * Runs Xvfb as a child process that writes its display number and its screen into a temporary
 * folder. The constructor starts it, waits for the number and then points DISPLAY at it. Pictures
 * are read straight from the screen file, and input goes through xdotool.
 */
#include "support/virtual_display.h"

#include "runtime/storage/atomic_file.h"
#include "support/eventually.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pawkeep::test {
namespace {

/// Starts Xvfb and gives the number of its display, from the file to which it writes it.
pid_t startServer(const std::filesystem::path& folder, int width, int height) {
    const pid_t server = fork();
    if (server == 0) {
        // Survives the exec, so the server is also ended when the test dies without running the
        // destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + "x24";
        // Xvfb is told to write the number to descriptor 1, which is this file from here on.
        if (std::freopen((folder / "number").c_str(), "w", stdout) != nullptr) {
            execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", screen.c_str(), "-noreset",
                   "-nolisten", "tcp", "-fbdir", folder.c_str(), nullptr);
        }
        // Reached only if the file or Xvfb could not be opened. _exit skips the exit handlers and
        // buffered output copied from the parent.
        _exit(EXIT_FAILURE);
    }
    return server;
}

std::string numberOf(const std::filesystem::path& folder) {
    std::string number;
    // The file may exist while still empty, so only the line end shows that the number is
    // complete.
    if (!eventually(
            [&] { return (number = readFile(folder / "number").value_or("")).ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start");
    }
    return number.substr(0, number.find('\n'));
}

} // namespace

// The order of the members matters: the folder must exist before the server starts, and DISPLAY
// can be set only once the number is known, such as ":99" for 99.
VirtualDisplay::VirtualDisplay(int width, int height)
    : width_(width), height_(height), server_(startServer(folder_.path(), width, height)),
      number_(numberOf(folder_.path())), display_("DISPLAY", ':' + number_) {}

VirtualDisplay::~VirtualDisplay() {
    kill(server_, SIGTERM);
    // Waits for the end, so that no zombie stays and the server is gone before its folder is
    // deleted.
    waitpid(server_, nullptr, 0);
}

std::string VirtualDisplay::screenFile() const {
    return (folder_.path() / "Xvfb_screen0").string();
}

Raster VirtualDisplay::screen() const {
    // The file ends with the pixels, four bytes each.
    const std::string file = readFile(screenFile()).value();
    Raster screen(width_, height_);
    const std::size_t bytes = screen.bytes();
    // Counting back from the end spares reading the header. One copy fills all the rows.
    std::memcpy(screen.row(0), &file[file.size() - bytes], bytes);
    for (int y = 0; y < height_; ++y) {
        // At depth 24 the top byte carries no colour, so it is set to full alpha.
        for (std::uint32_t* pixel = screen.row(y); pixel != screen.row(y) + width_; ++pixel) {
            *pixel |= 0xFF000000U;
        }
    }
    return screen;
}

// Reads the whole screen file each time; for many pixels call screen() once.
std::uint32_t VirtualDisplay::pixel(int x, int y) const {
    return screen().pixel(x, y);
}

// The shell inherits DISPLAY from this process, which is how xdotool finds the server. The shell
// also splits and expands the arguments.
bool VirtualDisplay::xdotool(const std::string& arguments) {
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

} // namespace pawkeep::test
