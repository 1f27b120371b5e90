/*
 * Hangs one-time actions on clip frames, given by number or label.
 */
#include "webgame/frame_utils.h"

namespace pawkeep {

void FrameUtils::frameHandler(MovieClip& clip, int frame, HandlerAction action) {
    auto pending = std::make_shared<HandlerAction>(std::move(action));
    // The action is taken out before it runs, so entering the frame again finds an empty one.
    clip.addFrameScript(frame, [pending] { std::exchange(*pending, {}).excute(); });
}

void FrameUtils::frameHandler(MovieClip& clip, std::string_view label, HandlerAction action) {
    frameHandler(clip, clip.frameOf(label), std::move(action));
}

} // namespace pawkeep
