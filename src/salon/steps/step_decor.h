#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// What a grooming screen shows besides the work: the hint that shows what to do, which steps
/// aside while the player works and comes back a while after; the pet's mess, which fades as the
/// work gets done; and the cheer at the end. Each is optional in the art.
class StepDecor {
public:
    /// Finds `hint` and `cheer` on the main clip's frame, and `mess` in the pet.
    void attach(const MovieClip& main, const MovieClip* pet);

    /// The hint steps aside while the pointer is held.
    void touched();
    /// It comes back a while after the pointer is let go, unless the work is done.
    void letGo();
    /// The share of the work that is done, 0 to 1.
    void progress(double share);
    /// The hint goes and the cheer plays.
    void done();

private:
    Handle<MovieClip> hint_;
    Handle<MovieClip> cheer_;
    Handle<DisplayObject> mess_;
    bool done_ = false;
};

} // namespace pawkeep
