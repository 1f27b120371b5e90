#pragma once

#include "webgame/page_drag.h"

namespace pawkeep {

/// One visit of the picker: the panel scrolls, and a tile takes a click unless it was dragged.
class LevelPicker : public Owner {
public:
    LevelPicker(MovieClip& panel, std::function<void(int tile)> onPick);

private:
    void armTiles();

    Handle<MovieClip> panel_;
    std::function<void(int)> onPick_;
    Owner armed_;
    PageDrag drag_;
};

} // namespace pawkeep
