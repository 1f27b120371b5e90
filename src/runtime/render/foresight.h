#pragma once

#include "graphics/svg_file.h"
#include "runtime/render/item_maker.h"

#include <unordered_set>

namespace pawkeep {

class MovieClip;
struct Placement;

/// Has the pictures that a clip's timeline is about to show rasterised on other threads, so that
/// the frame in which they appear finds them made: the next frame of a clip that stands still, a
/// few more of one that plays, and the first frame of each clip that those bring. It orders the
/// very raster by which each will be shown at rest, so what is drawn does not change. A clip's
/// palette, given by what holds it, is not known here: pictures coloured by it wait for their
/// frame.
class Foresight {
public:
    explicit Foresight(const ItemMaker& maker) : maker_(maker) {}

    /// `state` is the clip's own, as the display list has it. False when some pictures have to
    /// be ordered in a later frame.
    bool look(const MovieClip& clip, const DrawState& state);

private:
    bool foresee(const Placement& placement, int frame, const Palette& outerPalette,
                 const DrawState& state, int depth);

    const ItemMaker& maker_;
    /// The clips, each in a frame and at a size, whose coming pictures have all been ordered.
    std::unordered_set<std::uint64_t> seen_;
};

} // namespace pawkeep
