#pragma once

#include <string>

namespace pawkeep {

/// A tool's looping sound, which sounds from the tool's making or only while the pointer is held.
/// It never outlives the step.
class ToolLoop {
public:
    ToolLoop(std::string sound, bool whileHeld) : sound_(std::move(sound)), whileHeld_(whileHeld) {}

    /// At the start: one that sounds while held falls silent until the first press.
    void begin() { hush(); }
    void press();
    void release() { hush(); }
    /// The work is done: one that sounds while held stops.
    void hush();
    /// Stops it, whichever kind it is.
    void end();

private:
    std::string sound_;
    bool whileHeld_;
};

} // namespace pawkeep
