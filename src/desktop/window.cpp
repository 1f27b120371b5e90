/*
 * Shows the game's picture through an SDL window's software surface, and turns the event queue
 * into input. A frame goes through pump, newSurface and present: pump notes what happened to the
 * window in flags, newSurface hands out pixels when the surface has changed, and present sends the
 * changed parts, or the whole picture while blank_ is set. A resize sets two flags, since
 * newSurface and present each have to answer it. Window itself only forwards to Window::Sdl.
 */
#include "desktop/window.h"

#include "desktop/sdl_input.h"
#include "desktop/sdl_subsystem.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pawkeep {
namespace {

using std::chrono::milliseconds;
using Clock = PointerFilter::Clock;

// The deleter is a plain function pointer, so it must be given at construction, even for a pointer
// that starts out null.
template <typename Object>
using SdlPointer = std::unique_ptr<Object, void (*)(Object*)>;

constexpr int kUsualRefreshRate = 60;
constexpr int kBitsPerPixel = 32;
constexpr std::ptrdiff_t kBytesPerPixel = kBitsPerPixel / 8;

/// Without a display, SDL falls back on drivers that show nothing.
bool hasDisplay(const SdlSubsystem& video) {
    // The driver's name is null while video isn't running, and a string_view can't be made from
    // null.
    if (!video.running()) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// Needs video running, as it reads the driver's name, and must come before the window and its
// surface are made, which is when some of the hints are read. Without the first hint, a finger
// would arrive a second time as a mouse.
void setHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // X11 takes plain pixels, which spares loading OpenGL. The other drivers need it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

SDL_Window* createWindow(std::optional<WindowSize> size) {
    const Uint32 flags = size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!size) {
        SDL_Rect screen{};
        SDL_GetDisplayBounds(0, &screen);
        size = {screen.w, screen.h};
    }
    return SDL_CreateWindow("Pawkeep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->width,
                            size->height, flags | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// A surface that borrows the picture's pixels, to be read only.
SdlPointer<SDL_Surface> surfaceOver(const Raster& picture) {
    // In bytes: a picture 640 pixels wide has rows of 2560.
    const int pitch = picture.width() * static_cast<int>(sizeof(std::uint32_t));
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.row(0)),
                                               picture.width(), picture.height(), kBitsPerPixel,
                                               pitch, SDL_PIXELFORMAT_XRGB8888),
            SDL_FreeSurface};
}

} // namespace

class Window::Sdl {
public:
    explicit Sdl(std::optional<WindowSize> size) {
        if (!hasDisplay(video_)) {
            throw std::runtime_error("there is no display to open a window on. To run the game "
                                     "without one, use pawkeep-drive (see pawkeep-drive --help).");
        }
        setHints();
        window_.reset(createWindow(size));
        // The surface is asked for here already, so that a failure shows at the start and not at
        // the first frame.
        if (!window_ || SDL_GetWindowSurface(window_.get()) == nullptr) {
            throw std::runtime_error(std::string("the window can't be opened: ") + SDL_GetError());
        }
        // The game takes single keys and no text. SDL also holds the screen saver off unless told
        // otherwise.
        SDL_StopTextInput();
        SDL_EnableScreenSaver();
    }

    WindowSize size() const {
        WindowSize size;
        SDL_GetWindowSizeInPixels(window_.get(), &size.width, &size.height);
        return size;
    }

    int refreshRate() const {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
        // SDL gives 0 for an unknown rate, and the mode also stays 0 when the query fails.
        return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
    }

    bool pump(InputSink& sink, milliseconds maxWait) {
        if (const auto due = pointer_.nextMoveDue()) {
            // Rounded up, so that a move due in 3.2 ms is waited for 4 ms. Rounding down would
            // wake too early to deliver it.
            maxWait = std::min(maxWait, std::chrono::ceil<milliseconds>(*due - Clock::now()));
        }
        SDL_Event event;
        // An overdue move makes the wait negative, and SDL takes -1 as waiting without end, so the
        // least is 0.
        const auto timeout = static_cast<int>(std::max(maxWait, milliseconds(0)).count());
        // Only the first call waits. The others empty the queue, so that one pump takes in all
        // that has arrived.
        for (int got = SDL_WaitEventTimeout(&event, timeout); got != 0;
             got = SDL_PollEvent(&event)) {
            noteWindowState(event);
            deliverInput(event, *window_, pointer_, sink);
        }
        pointer_.deliverDueMove(sink, Clock::now());
        // An uncovered window only needs its surface sent again. While blank_ is set the surface
        // lacks the whole picture, and present will send it instead.
        if (std::exchange(exposed_, false) && !blank_) {
            SDL_UpdateWindowSurface(window_.get());
        }
        return !closed_;
    }

    std::optional<Raster> newSurface() {
        SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
        // The flag comes first in the condition so that it is cleared on every call. It is needed
        // beside the comparisons, because a new surface may lie at the old address. The pixels are
        // compared as well, since they can change under the same surface.
        if (!std::exchange(surfaceLost_, false) && screen == handedOut_ &&
            (screen == nullptr || screen->pixels == handedOutPixels_)) {
            return std::nullopt;
        }
        handedOut_ = screen;
        handedOutPixels_ = screen != nullptr ? screen->pixels : nullptr;
        if (screen == nullptr || !hasPictureLayout(*screen)) {
            // What was drawn into the last ones must not be drawn into any more.
            return Raster(size().width, size().height);
        }
        return Raster::over(static_cast<std::uint32_t*>(screen->pixels), screen->w, screen->h);
    }

    // Takes one of three ways: a picture drawn straight into the window's pixels is only sent, one
    // of the same size has its changed parts copied, and one of another size, or for a blank
    // window, is scaled as a whole.
    void present(const Raster& picture, std::span<const PixelRect> changed) {
        if (picture.empty() || (changed.empty() && !blank_)) {
            return;
        }
        SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
        if (screen != nullptr && screen->pixels == picture.row(0) && screen->w == picture.width() &&
            screen->h == picture.height()) {
            showDrawnParts(*screen, changed);
            return;
        }
        const auto source = surfaceOver(picture);
        // Leaves blank_ set, so that the next call still shows the whole picture.
        if (screen == nullptr || !source) {
            return;
        }
        // The changed parts are in the picture's coordinates, which fit the screen only when both
        // sizes are equal. The exchange stands first so that a full redraw for either reason
        // clears blank_.
        if (std::exchange(blank_, false) || screen->w != source->w || screen->h != source->h) {
            SDL_BlitScaled(source.get(), nullptr, screen, nullptr);
            SDL_UpdateWindowSurface(window_.get());
        } else {
            showParts(*source, *screen, changed);
        }
    }

    void setCursor(Cursor cursor) {
        if (std::exchange(cursor_, cursor) == cursor) {
            return;
        }
        // Made at the first use and then kept, so that later changes of cursor create nothing.
        if (cursor == Cursor::hand && !hand_) {
            hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
        }
        SDL_SetCursor(cursor == Cursor::hand ? hand_.get() : SDL_GetDefaultCursor());
        SDL_ShowCursor(cursor == Cursor::hidden ? SDL_DISABLE : SDL_ENABLE);
    }

private:
    // The flags are only ever raised here, since several events may come before the method that
    // acts on a flag clears it. Nothing clears closed_: once closed, the window stays so.
    void noteWindowState(const SDL_Event& event) {
        closed_ |= event.type == SDL_QUIT;
        if (event.type == SDL_WINDOWEVENT) {
            exposed_ |= event.window.event == SDL_WINDOWEVENT_EXPOSED;
            const bool resized = event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            blank_ |= resized;
            surfaceLost_ |= resized;
        }
    }

    /// A picture's pixels, row after row without padding, drawn into the surface as they stand.
    static bool hasPictureLayout(const SDL_Surface& screen) {
        // A raster has no gaps between rows, so a width of 101 needs a pitch of exactly 404 bytes.
        return screen.format->format == SDL_PIXELFORMAT_XRGB8888 &&
               SDL_MUSTLOCK(&screen) == SDL_FALSE && screen.pitch == screen.w * kBytesPerPixel;
    }

    /// The picture is the window's own: its parts are only to be sent.
    void showDrawnParts(const SDL_Surface& screen, std::span<const PixelRect> parts) {
        // After a resize the changed parts aren't enough, so the whole surface is sent.
        if (std::exchange(blank_, false)) {
            SDL_UpdateWindowSurface(window_.get());
            return;
        }
        const SDL_Rect whole{0, 0, screen.w, screen.h};
        std::vector<SDL_Rect> shown;
        for (const PixelRect& part : parts) {
            const SDL_Rect rect{part.x, part.y, part.width, part.height};
            SDL_Rect clipped;
            // Parts may reach past the edge: one at x = -4 with a width of 10 is sent as x = 0
            // with a width of 6.
            if (SDL_IntersectRect(&rect, &whole, &clipped) == SDL_TRUE) {
                shown.push_back(clipped);
            }
        }
        SDL_UpdateWindowSurfaceRects(window_.get(), shown.data(), static_cast<int>(shown.size()));
    }

    void showParts(SDL_Surface& source, SDL_Surface& screen, std::span<const PixelRect> parts) {
        const bool sameLayout =
            screen.format->format == source.format->format && SDL_MUSTLOCK(&screen) == SDL_FALSE;
        std::vector<SDL_Rect> copied;
        for (const PixelRect& part : parts) {
            const SDL_Rect from{part.x, part.y, part.width, part.height};
            // SDL_BlitSurface takes only the position from this, and writes back the rectangle
            // that it really drew, which may be empty.
            SDL_Rect clipped = from;
            if (sameLayout) {
                const SDL_Rect whole{0, 0, screen.w, screen.h};
                if (SDL_IntersectRect(&from, &whole, &clipped) == SDL_TRUE) {
                    copyRows(source, screen, clipped);
                    copied.push_back(clipped);
                }
            } else if (SDL_BlitSurface(&source, &from, &screen, &clipped) == 0 &&
                       SDL_RectEmpty(&clipped) == SDL_FALSE) {
                copied.push_back(clipped);
            }
        }
        SDL_UpdateWindowSurfaceRects(window_.get(), copied.data(), static_cast<int>(copied.size()));
    }

    /// Pixels of the same layout need no conversion. A plain copy takes about half the time of
    /// SDL's blit, which writes past the cache.
    static void copyRows(const SDL_Surface& source, SDL_Surface& screen, const SDL_Rect& rect) {
        // Goes row by row, as the two pitches may differ. With a pitch of 2560, the pixel at x =
        // 10, y = 2 starts at byte 2 * 2560 + 10 * 4 = 5160.
        const auto bytes = static_cast<std::size_t>(rect.w * kBytesPerPixel);
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            const auto* from = static_cast<const std::uint8_t*>(source.pixels) +
                               static_cast<std::ptrdiff_t>(y) * source.pitch +
                               rect.x * kBytesPerPixel;
            auto* to = static_cast<std::uint8_t*>(screen.pixels) +
                       static_cast<std::ptrdiff_t>(y) * screen.pitch + rect.x * kBytesPerPixel;
            std::memcpy(to, from, bytes);
        }
    }

    // First, so that it is destroyed last: the window and the cursor must be freed while SDL still
    // runs.
    SdlSubsystem video_{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window> window_{nullptr, SDL_DestroyWindow};
    SdlPointer<SDL_Cursor> hand_{nullptr, SDL_FreeCursor};
    Cursor cursor_ = Cursor::arrow;
    PointerFilter pointer_;
    /// The window's own copy of the picture is missing.
    bool blank_ = true;
    /// The surface last handed out to be drawn into is gone, or none has been yet.
    bool surfaceLost_ = true;
    // Kept only to be compared with the current surface, never to be read through, since the
    // surface may be gone by then.
    const SDL_Surface* handedOut_ = nullptr;
    const void* handedOutPixels_ = nullptr;
    bool exposed_ = false;
    bool closed_ = false;
};

Window::Window(std::optional<WindowSize> size) : sdl_(std::make_unique<Sdl>(size)) {}

// Defined here because the unique_ptr needs the complete Sdl class to delete it.
Window::~Window() = default;

int Window::width() const {
    return sdl_->size().width;
}

int Window::height() const {
    return sdl_->size().height;
}

int Window::refreshRate() const {
    return sdl_->refreshRate();
}

bool Window::pump(InputSink& sink, milliseconds maxWait) {
    return sdl_->pump(sink, maxWait);
}

std::optional<Raster> Window::newSurface() {
    return sdl_->newSurface();
}

void Window::present(const Raster& picture, std::span<const PixelRect> changed) {
    sdl_->present(picture, changed);
}

void Window::setCursor(Cursor cursor) {
    sdl_->setCursor(cursor);
}

} // namespace pawkeep
