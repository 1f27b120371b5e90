/*
 * Ties a tool's sound to the pointer or to the step's whole life, depending on one flag.
 */
#include "salon/steps/looping_tool_step.h"

#include "webgame/music_controller.h"

namespace pawkeep {

void LoopingToolStep::_mouseDown() {
    ToolStep::_mouseDown();
    if (whileHeld_) {
        MusicController::getInstance().play(sound_);
    }
}

void LoopingToolStep::_mouseUp() {
    ToolStep::_mouseUp();
    hush();
}

void LoopingToolStep::hush() {
    if (whileHeld_) {
        MusicController::getInstance().stop(sound_);
    }
}

void LoopingToolStep::dispose() {
    ToolStep::dispose();
    // Stops without checking the flag, since hush leaves a continuous sound running.
    MusicController::getInstance().stop(sound_);
}

} // namespace pawkeep
