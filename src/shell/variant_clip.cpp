/*
 * Draws a random frame number on the clip's first frame and, if asked, stops there.
 */
#include "shell/variant_clip.h"

#include "runtime/runtime.h"

namespace pawkeep {

VariantClip::VariantClip(const ClipArt& art, bool settles) : MovieClip(art) {
    addFrameScript(1, [this, settles] {
        randoms_ = runtime().random().below(totalFrames());
        if (settles) {
            // Draws count from 0, frames from 1.
            gotoAndStop(randoms_ + 1);
        }
    });
}

} // namespace pawkeep
