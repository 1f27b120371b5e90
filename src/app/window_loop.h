#pragma once

#include "desktop/window.h"
#include "runtime/runtime.h"

namespace pawkeep {

/// Rasters are made on worker threads, each of which would otherwise keep an arena of its own
/// that holds on to freed pixels; a large raster is given back to the system when it goes. An
/// arena once made is kept, so this comes before the window, the sound and the network start
/// their threads.
void keepMemoryReturnable();

/// Runs the application in the window, in real time, until either ends. Frames come on a fixed
/// step; drags and tweens are drawn at the screen's own rate.
void runInWindow(Runtime& runtime, Window& window);

} // namespace pawkeep
