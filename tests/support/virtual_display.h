#pragma once

#include "graphics/raster.h"
#include "support/scoped_variable.h"
#include "support/temporary_folder.h"

#include <string>

#include <sys/types.h>

namespace pawkeep::test {

/// An X server of the test's own, whose screen is a file. While it lives, the windows that this
/// process opens go to it.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// What the screen shows now, opaque.
    Raster screen() const;
    std::uint32_t pixel(int x, int y) const;

    /// Runs xdotool on this display. False when it fails.
    static bool xdotool(const std::string& arguments);

private:
    std::string screenFile() const;

    int width_;
    int height_;
    TemporaryFolder folder_;
    pid_t server_;
    std::string number_;
    ScopedVariable display_;
    ScopedVariable driver_{"SDL_VIDEODRIVER", "x11"};
    /// Or libdbus launches a session bus for the new display, and leaks while it does.
    ScopedVariable bus_{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
};

} // namespace pawkeep::test
