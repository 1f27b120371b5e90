/*
 * Turns SDL events into pointer actions on a PointerFilter, and into key and focus calls on the
 * sink. Positions become fractions of the window first and stage coordinates then, so the window's
 * size doesn't matter to the game. Presses and releases take the sink along, while moves are only
 * noted in the filter, to be delivered later.
 */
#include "desktop/sdl_input.h"

#include "runtime/display/stage.h"

#include <algorithm>

namespace pawkeep {
namespace {

using Position = PointerFilter::Position;

/// From fractions of the window. A drag that leaves the window stays at the stage's edge.
Position onStage(double across, double down) {
    // The largest value is one less than the stage's size: a finger at 1.0 across lands on kWidth
    // - 1.
    return {std::clamp(across * Stage::kWidth, 0.0, Stage::kWidth - 1.0),
            std::clamp(down * Stage::kHeight, 0.0, Stage::kHeight - 1.0)};
}

Position mouseOnStage(SDL_Window& window, double x, double y) {
    int width = 1;
    int height = 1;
    // Mouse events count in window units, which can differ from pixels on a dense display, so the
    // size must be in those units too: 200 of 800 gives 0.25.
    SDL_GetWindowSize(&window, &width, &height);
    return onStage(x / width, y / height);
}

void deliverKey(const SDL_KeyboardEvent& event, InputSink& sink) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.repeat != 0) {
        return;
    }
    if (key == SDLK_ESCAPE) {
        sink.keyPress(Key::back);
    } else if (key == SDLK_APPLICATION || key == SDLK_MENU) {
        sink.keyPress(Key::menu);
    }
}

void deliverFocus(const SDL_WindowEvent& event, PointerFilter& pointer, InputSink& sink) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        sink.activate();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Held pointers are let go first, while the sink is still active, since their real
        // releases may go to another window.
        pointer.releaseAny(sink);
        sink.deactivate();
    }
}

} // namespace

void deliverInput(const SDL_Event& event, SDL_Window& window, PointerFilter& pointer,
                  InputSink& sink) {
    constexpr auto kMouse = PointerFilter::kMouse;
    // Both refer into the event's union, so they may be read only in the cases of their own type.
    const SDL_MouseButtonEvent& button = event.button;
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        pointer.move(kMouse, mouseOnStage(window, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (button.button == SDL_BUTTON_LEFT) {
            pointer.press(sink, kMouse, mouseOnStage(window, button.x, button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (button.button == SDL_BUTTON_LEFT) {
            pointer.release(sink, kMouse, mouseOnStage(window, button.x, button.y));
        }
        break;
    case SDL_FINGERMOTION:
        pointer.move(finger.fingerId, onStage(finger.x, finger.y));
        break;
    case SDL_FINGERDOWN:
        pointer.press(sink, finger.fingerId, onStage(finger.x, finger.y));
        break;
    case SDL_FINGERUP:
        pointer.release(sink, finger.fingerId, onStage(finger.x, finger.y));
        break;
    case SDL_KEYDOWN:
        deliverKey(event.key, sink);
        break;
    case SDL_WINDOWEVENT:
        deliverFocus(event.window, pointer, sink);
        break;
    default:
        break;
    }
}

} // namespace pawkeep
