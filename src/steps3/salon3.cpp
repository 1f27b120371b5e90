/*
 * Describes the third salon as plain data and binds its art through the same shared code as salon
 * 2. The two differ in values alone, so a change of behaviour for this salon starts with the
 * settings below, while a change in the shared code touches both.
 */
#include "steps3/salon3.h"

#include "salon/salon.h"
#include "salon/salon_symbols.h"

namespace pawkeep {

const Salon& salon3() {
    using enum SalonScreen;
    // One constant instance serves all callers for the rest of the run. The steps hold 15 entries,
    // four of them nails in a row, against two in salon 2, so progress has to be counted by
    // position and not by screen. The dressParts paths end in p1, p2 and p3, the keys DataVo::data
    // uses for worn items, though here p3 lies in another branch of the pet than p1 and p2.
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
        .grooming = {.flies = {.area = {-520, 109, 990, 230}, .blocks = {"b2", "b3", "b4"}},
                     .sponge = {.goal = 0.15},
                     .shower = {.stainHits = 1, .soundsWhileHeld = true},
                     .towel = {.countsWipes = true, .share = 0.95},
                     .dryer = {.barShare = 0.15, .nextShare = 0.15, .soundsWhileHeld = true},
                     .brush = {.hairSymbol = "PetHairgame3"},
                     .teeth = {.foamTakesPointer = true, .tracesDirt = false},
                     .nails = {.nailsByClass = false, .undresses = false},
                     .love = {.circlesInPet = true,
                              .loveFrame = 1,
                              .circleRadius = 0,
                              .nextAtOnce = false,
                              .nextDelay = 0,
                              .barHideDelay = 500,
                              .swingsAtOnce = false}},
    };
    return salon;
}

void bindSalon3Symbols(SymbolClasses& classes) {
    // Passes the salon's own instance, so the bound clips refer to the settings above and not to a
    // copy made here.
    bindSalonSymbols(classes, salon3(),
                     {.mainClip = "Main_1147", .dressPanel = "DressControllerPanel"});
}

} // namespace pawkeep
