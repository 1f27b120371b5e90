#pragma once

// What the care routines share, in the files that hold them.

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/runtime.h"

namespace pawkeep::care {

/// Makes a follower hang from the pointer by its origin.
inline void hangOnPointer(DisplayObject& object) {
    object.startDrag(true);
}

inline Stage& theStage() {
    return runtime().stage();
}

inline Point pointerAt() {
    return runtime().pointer().position();
}

} // namespace pawkeep::care
