#pragma once

#include "desktop/window.h"
#include "runtime/runtime.h"

namespace pawkeep {

/// Runs the application in the window, in real time, until either ends. Frames come on a fixed
/// step; drags and tweens are drawn at the screen's own rate.
void runInWindow(Runtime& runtime, Window& window);

} // namespace pawkeep
