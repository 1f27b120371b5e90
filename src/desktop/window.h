#pragma once

#include "graphics/pixel_rect.h"
#include "graphics/raster.h"
#include "platform/input.h"

#include <chrono>
#include <memory>
#include <optional>
#include <span>

namespace pawkeep {

struct WindowSize {
    int width = 0;
    int height = 0;
};

/// The game's window, which the stage is stretched to fill, and the input that reaches it.
class Window {
public:
    /// The full screen when no size is given. Throws std::runtime_error when there is no display.
    explicit Window(std::optional<WindowSize> size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels. A `pump` may change them.
    int width() const;
    int height() const;

    /// The screen's pictures a second.
    int refreshRate() const;

    /// Waits up to that long for input, and delivers all there is in stage coordinates.
    /// False once the window is closed, or the process has had SIGTERM or SIGINT.
    bool pump(InputSink& sink, std::chrono::milliseconds maxWait);

    /// Pixels to draw the picture into, when the window has made its own anew since the last call
    /// (at first, and after a resize): its own where they have the picture's layout, so that
    /// showing a frame copies nothing, and new ones of its size otherwise; nothing while the last
    /// still stand. Its own last until the next come.
    std::optional<Raster> newSurface();

    /// Shows the changed parts of the picture, and all of it when the window has lost its own copy
    /// to a resize. So call it after each `pump`: it costs nothing when nothing changed.
    void present(const Raster& picture, std::span<const PixelRect> changed);

    void setCursor(Cursor cursor);

private:
    class Sdl;
    std::unique_ptr<Sdl> sdl_;
};

} // namespace pawkeep
