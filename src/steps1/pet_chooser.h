#pragma once

#include "runtime/display/movie_clip.h"
#include "steps1/scene_teardown.h"

namespace pawkeep {

/// Four tiles, one for each pet. The pet comes chosen from the level picker; a tile chooses
/// another while the chooser is shown.
class PetChooser : public MovieClip, public SceneTeardown {
public:
    explicit PetChooser(const ClipArt& art);
    void distory() override;

private:
    /// The chooser's first frame: its tiles take a tap, sound on hover and pop in.
    void onLV33();
    void onXuan(Event& press);
    void onXuaninit();

    Handle<MovieClip> chosen_;
    Owner tiles_;
};
} // namespace pawkeep
