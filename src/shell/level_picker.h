#pragma once

#include "webgame/page_drag.h"

namespace pawkeep {

/// One visit of the picker: the panel scrolls under a drag and by its arrows, and a tile takes a
/// click unless it was dragged.
class LevelPicker : public Owner {
public:
    /// `up` and `down` are the arrows beside the panel.
    LevelPicker(MovieClip& panel, MovieClip& up, MovieClip& down,
                std::function<void(int tile)> onPick);

private:
    void armTiles();
    void scrollBy(double distance);
    /// An arrow that leads nowhere is dimmed and takes no taps.
    void showArrows();

    Handle<MovieClip> panel_;
    Handle<MovieClip> up_;
    Handle<MovieClip> down_;
    std::function<void(int)> onPick_;
    Owner armed_;
    PageDrag drag_;
};

} // namespace pawkeep
