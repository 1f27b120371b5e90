#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// What hides the game around an interstitial: the loading screen before it, and the black cover
/// that lifts after it.
class AdCurtain : public Owner {
public:
    /// Puts up the loading screen, in place of whatever an earlier showing has left.
    void showLoading();
    /// From 0 to 1.
    void setProgress(double progress);
    /// The advertisement is on screen: all goes black.
    void cover();

    /// After a dismissal: the loading screen fades, and then the cover.
    void lift();
    /// After a refusal: the loading screen lingers for a moment, and fades.
    void fadeLoading();
    void removeLoading();
    /// Removes the loading screen now, and the cover after a moment.
    void closeMcLoading();

private:
    void fadeLoadingNow();
    void fadeCover();

    Handle<MovieClip> loading_;
    Handle<DisplayObject> cover_;
};

} // namespace pawkeep
