#pragma once

#include "runtime/runtime.h"

namespace pawkeep::hotel {

/// What the hotel's clips show when they enter a frame: the screen writes these just before it
/// sends a clip to the frame that reads them. They outlive the hotel screen, as they should.
struct Tool {
    int human = 1;    ///< the owner at the door, 1 to 5
    int chongwu = 2;  ///< the pet with that owner: 0 none, 1 dog, 2 cat
    int ztai = 1;     ///< the owner's pose, 1 to 4
    int chongwu2 = 0; ///< the pet inside a station: 1 dog, 2 cat
    int ztai2 = 1;    ///< never written: the one picture that reads it shows its first frame
    int zuo = 7;      ///< the frame of the sitter's left-hand art
    int you = 7;      ///< and of the right-hand art

    static Tool& values() { return runtime().services().obtain<Tool>(); }
};

} // namespace pawkeep::hotel
