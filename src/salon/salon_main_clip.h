#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/salon.h"
#include "webgame/item_menu.h"

#include <memory>

namespace pawkeep {

class SalonController;

/// A salon's main clip: one frame for each entry of the step list. Its frame scripts wire the
/// buttons that move between screens (Next and Exit on frame 2, More, Show, Replay) straight to
/// the controller and the root; the steps only show and hide them. The dress frame's script runs
/// the strip's wardrobe, and the final frame's dresses the pet on show in the kept outfit.
class SalonMainClip : public MovieClip {
public:
    static constexpr double kOutfitDelayMs = 1000;

    SalonMainClip(const ClipArt& art, const Salon* salon);

    /// Keeps the outfit that the dress frame's pet wears now.
    void savefunn();

    /// The kept outfit: the frames of the pet's dress parts 1 to 3 (1 is nothing worn).
    int dvar1 = 1;
    int dvar2 = 1;
    int dvar3 = 1;

private:
    void resetOutfit();
    void wireNextAndExit();
    void wireMoreGames();
    void enterDressFrame();
    void wireShow();
    void chooseFromStrip(int page, int item);
    void enterFinalFrame();
    void ddelay();
    /// Salon 2 lets the press end first.
    void advance();
    SalonController& controller() const;

    const Salon& salon_;
    std::unique_ptr<ItemMenu> wardrobe_;
};

} // namespace pawkeep
