#pragma once

#include "salon/grooming_rules.h"

#include <array>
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

/// How the wardrobes of a salon's dress frame differ.
struct SalonWardrobe {
    /// The strip's categories; each dresses the part of its number.
    int categories = 3;
    /// The frame of the strip's page clip that invites the first choice.
    int waitingFrame = 5;
    /// Items on each category page of the strip's wardrobe; the even ones can be locked.
    int itemsPerPage = 0;
    /// With the category's number after it, the key of its unlock in the root's store.
    std::string unlockPrefix;
    /// Where the strip rests, and where the page container slides out to and in to.
    double stripX = 0;
    double pageOutX = 0;
    double pageInX = 0;
    /// With the category's digit after it, the symbol of a dragged item.
    std::string copyPrefix;
    /// Salon 2's kit panel has pages, arrows and a close button, grows when it is shown and
    /// takes the place of the category buttons while it is open.
    bool pagedPanel = false;
    /// Salon 2's dress frame has its own more-games button.
    bool moreGames = false;
};

/// How a salon's own pet chooser looks: a carousel with arrows, or a board of pet buttons.
enum class PetChooser { carousel, board };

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

    PetChooser chooser = PetChooser::carousel;
    /// The final show's More button plays "pop" when it is clicked.
    bool finalMorePops = false;
    /// Paths from a pet clip to the parts that also show which pet it is.
    std::vector<std::string> petParts;
    /// Paths from a pet clip to its dress parts "p1", "p2" and "p3".
    std::array<std::string, 3> dressParts;
    SalonWardrobe wardrobe;
    GroomingRules grooming;

    /// The frame of the main clip on which a screen first appears.
    int frameOf(SalonScreen screen) const;
    int dressFrame() const { return frameOf(SalonScreen::dressUp); }
    int finalFrame() const { return frameOf(SalonScreen::finalShow); }
};

} // namespace pawkeep
