#pragma once

#include "graphics/geometry.h"

#include <string>
#include <vector>

namespace pawkeep {

// How the grooming screens of one salon differ from the other's. Each salon's constant holds one
// row of each; the steps are written once and read it.

struct FlyRules {
    /// Where the flies land, in the main clip's coordinates.
    Rect area;
    /// Clips of the main clip that no fly lands on.
    std::vector<std::string> blocks;
};

struct SpongeRules {
    /// The share of the boxes, rounded down, that must be reached.
    double goal = 0;
};

struct ShowerRules {
    /// Hits that show a stain fully (the step's own `WASH_TIME`).
    int stainHits = 1;
    /// The shower sounds only while it is held, in place of from its making.
    bool soundsWhileHeld = false;
};

struct TowelRules {
    /// A wipe counts on the stain's `washTime` against `WASH_TIME`, and the stains start fully
    /// shown; otherwise a wipe takes 1 off the opacity, and they stay as found.
    bool countsWipes = false;
    /// The share of the stains that fills the bar.
    double share = 1;
};

struct DryerRules {
    /// The share of all the tufts' drying frames that fills the bar, and that shows Next.
    double barShare = 1;
    double nextShare = 1;
    /// The dryer sounds only while it is held, in place of from its making.
    bool soundsWhileHeld = false;
};

struct BrushRules {
    /// The symbol of a loose hair, which has a frame in each pet's colours.
    std::string hairSymbol;
};

struct TeethRules {
    /// The foam takes the pointer like any clip.
    bool foamTakesPointer = false;
    /// Each dirt child's opacity is written at the start.
    bool tracesDirt = false;
};

struct NailRules {
    /// Nails are recognised by the kit class; otherwise by the marker.
    bool nailsByClass = false;
    /// The pet's worn items are taken off at the start.
    bool undresses = false;
};

struct LoveRules {
    /// The circles are children of the pet; otherwise of the main clip.
    bool circlesInPet = false;
    /// Held frames on the spot that it takes.
    int loveFrame = 1;
    /// The hand must also be closer than this to the spot's origin; 0 for no limit.
    double circleRadius = 0;
    /// Next can be taken from the start.
    bool nextAtOnce = false;
    /// Milliseconds from the spot found to Next, and from Next to the bar's going.
    double nextDelay = 0;
    double barHideDelay = 0;
    /// The hand swings from the moment it follows; otherwise from the end of the set-up.
    bool swingsAtOnce = false;
};

struct GroomingRules {
    FlyRules flies;
    SpongeRules sponge;
    ShowerRules shower;
    TowelRules towel;
    DryerRules dryer;
    BrushRules brush;
    TeethRules teeth;
    NailRules nails;
    LoveRules love;
};

} // namespace pawkeep
