#include "steps3/salon3.h"

#include "salon/salon.h"
#include "salon/salon_symbols.h"

namespace pawkeep {

const Salon& salon3() {
    using enum SalonScreen;
    static const Salon salon{
        .number = 3,
        .pets = 11,
        .steps = {choosePet, swatFlies, sponge, shower, towel, dryer, brush, teeth, nails, nails,
                  nails, nails, petting, dressUp, finalShow},
        .advanceAfterPress = false,
        .moreGamesFrame = 0,
        .chooser = PetChooser::board,
        .finalMorePops = true,
        .petParts = {"mc1", "mc2"},
        .dressParts = {"mc2.p1", "mc2.p2", "mc1.inner.inner1.p3"},
        .wardrobe = {.itemsPerPage = 24,
                     .unlockPrefix = "recipe3item",
                     .stripX = -510,
                     .pageOutX = -1000,
                     .pageInX = -255,
                     .copyPrefix = "Itemgame3",
                     .pagedPanel = false,
                     .moreGames = false},
    };
    return salon;
}

void bindSalon3Symbols(SymbolClasses& classes) {
    bindSalonSymbols(classes, salon3(),
                     {.mainClip = "Main_1147", .dressPanel = "DressControllerPanel"});
}

} // namespace pawkeep
