#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// The settings corner: it takes the consent interpreter's privacy and consent-settings buttons,
/// pushes itself and its holder into the corner of the quadrant in which the holder stands, and
/// takes the holder away as soon as the screen it was placed on changes.
class BtnConfig : public MovieClip {
public:
    explicit BtnConfig(const ClipArt& art);

    /// 1 top left, 2 top right, 3 bottom right, 4 bottom left.
    int orientation() const { return orientation_; }
    MovieClip& menu() const { return *menu_; }

private:
    void place();
    void align();
    void watch();
    void toggleMenu();
    MovieClip& holder() const;

    MovieClip* menu_ = nullptr;
    MovieClip* btnConfig_ = nullptr;
    int orientation_ = 1;
    Handle<MovieClip> stg_;
    int stgFrm_ = 1;
    bool placed_ = false;
};

} // namespace pawkeep
