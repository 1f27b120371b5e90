#pragma once

#include "runtime/display/movie_clip.h"

#include <string>
#include <utility>
#include <vector>

namespace pawkeep {

class ElasticBtnHelps;

/// What the dressing screen hands to the show: each layer of the picture and the frame it shows.
using Outfit = std::vector<std::pair<std::string, int>>;

/// Helpers and shared state of the photo game. The state outlives a game, as the pet and the outfit
/// must, but ends with the run.
struct Tool {
    /// The outfit, written when the dressing screen is left and emptied by Replay.
    static Outfit& towArr();

    /// Puts a progress clip on frame int(current / maximum × frames), kept within its frames.
    static void on_scale_Change(MovieClip* clip, double current, double maximum, int frames = 100);

    /// Lets the named children of the clip swell under the pointer, in place of the last set.
    static void setEff(Sprite& clip, const std::vector<std::string>& names);
    /// Ends the effects of the last `setEff`.
    static void removeEff();
};

/// Makes an object and everything inside it let the pointer pass.
void makeTransparent(DisplayObject& object);

/// Stops the children of an object from taking the pointer apart from it.
void joinChildren(DisplayObject& object);

/// Plays "Do" once each time the pointer comes over the button, for as long as the owner lives.
void hoverSound(DisplayObject& button, Owner& owner);

} // namespace pawkeep
