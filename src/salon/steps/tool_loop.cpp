/*
 * Plays and stops one looping sound by name; press and hush act only on sounds tied to holding.
 */
#include "salon/steps/tool_loop.h"

#include "webgame/music_controller.h"

namespace pawkeep {

void ToolLoop::press() {
    if (whileHeld_) {
        MusicController::getInstance().play(sound_);
    }
}

void ToolLoop::hush() {
    if (whileHeld_) {
        end();
    }
}

void ToolLoop::end() {
    MusicController::getInstance().stop(sound_);
}

} // namespace pawkeep
