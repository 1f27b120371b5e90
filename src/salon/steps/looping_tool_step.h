#pragma once

#include "salon/steps/tool_step.h"

#include <string>

namespace pawkeep {

/// A tool step whose tool has a looping sound (the shower, the dryer). The sound runs from the
/// tool's making, or only while the pointer is held; either way it never outlives the step.
class LoopingToolStep : public ToolStep {
public:
    /// Also stops the sound, whichever kind it is.
    void dispose() override;

protected:
    LoopingToolStep(std::string sound, bool whileHeld)
        : sound_(std::move(sound)), whileHeld_(whileHeld) {}

    /// Call in `play`: a sound that runs while held falls silent until the first press.
    void waitForPress() { hush(); }
    /// The work is done: a sound that runs while held stops.
    void hush();

    void _mouseDown() override;
    void _mouseUp() override;

private:
    std::string sound_;
    bool whileHeld_;
};

} // namespace pawkeep
