#pragma once

#include "runtime/display/movie_clip.h"
#include "webgame/handler_action.h"

namespace pawkeep {

struct FrameUtils {
    /// Runs the action once, when the clip next enters that frame. It takes the place of the
    /// frame's script, so registering again before then still runs one action.
    static void frameHandler(MovieClip& clip, int frame, HandlerAction action);
    static void frameHandler(MovieClip& clip, std::string_view label, HandlerAction action);
};

} // namespace pawkeep
