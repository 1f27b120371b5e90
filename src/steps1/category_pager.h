#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// The category bar of the dressing screen: its strip of buttons pages up and down.
class CategoryPager : public MovieClip {
public:
    explicit CategoryPager(const ClipArt& art);

private:
    void setActive(DisplayObject& arrow, bool active, void (CategoryPager::*onPress)());
    void onDown();
    void onUp();
    void slide(double y, Callback then);
};

} // namespace pawkeep
