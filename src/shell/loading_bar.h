#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// Shows how far a bar of that many seconds' worth of frames has come, in the clip's `Loader_txt`
/// and `loadbar.bar`, where its present frame has them. True once it is full.
bool showLoadingProgress(MovieClip& clip, int framesLoaded, int seconds);
/// Empties both.
void clearLoadingProgress(MovieClip& clip);

} // namespace pawkeep
