#pragma once

#include <string>
#include <vector>

namespace pawkeep {

/// The screens of a salon, as its step list runs through them.
enum class SalonScreen {
    choosePet,
    swatFlies,
    sponge,
    shower,
    towel,
    dryer,
    brush,
    teeth,
    nails,
    petting,
    dressUp,
    finalShow,
};

/// Everything in which the two salons differ. Each salon is one constant of this type; the kit
/// and the steps are written once and read it.
struct Salon {
    /// 2 or 3; also the salon's suffix in the names of its art.
    int number = 0;
    /// How many pets it has, numbered from 1.
    int pets = 0;
    /// Its step list: entry n runs on frame n + 1 of the main clip.
    std::vector<SalonScreen> steps;
    /// Salon 2 lets a press on Next, Show or Replay end before the game moves on.
    bool advanceAfterPress = false;
    /// The frame from which the main clip's own More button opens more games; 0 for none.
    int moreGamesFrame = 0;

    /// The frame of the main clip on which a screen first appears.
    int frameOf(SalonScreen screen) const;
    int dressFrame() const { return frameOf(SalonScreen::dressUp); }
    int finalFrame() const { return frameOf(SalonScreen::finalShow); }
};

} // namespace pawkeep
