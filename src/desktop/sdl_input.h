#pragma once

#include "desktop/pointer_filter.h"

#include <SDL.h>

namespace pawkeep {

/// Hands the game what an event of the window means to it, if anything.
void deliverInput(const SDL_Event& event, SDL_Window& window, PointerFilter& pointer,
                  InputSink& sink);

} // namespace pawkeep
