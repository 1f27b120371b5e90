/*
 * Describes the second salon as plain data and binds its art to the shared salon code. What sets
 * this salon apart from others stands in the one Salon value below: its screens, art names,
 * positions and grooming settings. The same value goes to the symbol binding, so clips and screens
 * work from one set of settings.
 */
#include "steps2/salon2.h"

#include "salon/salon.h"
#include "salon/salon_symbols.h"

namespace pawkeep {

const Salon& salon2() {
    using enum SalonScreen;
    // Built on the first call and kept until the program ends, so the returned reference may be
    // stored. Designated initialisers must follow the order in which Salon declares its members,
    // or the code does not compile. The steps hold 13 entries with nails in there twice, so a
    // screen's name alone does not tell its place in the list.
    static const Salon salon{
        .number = 2,
        .pets = 10,
        .steps = {choosePet, swatFlies, sponge, shower, towel, dryer, brush, teeth, nails, nails,
                  petting, dressUp, finalShow},
        .advanceAfterPress = true,
        .moreGamesFrame = 9,
        .chooser = PetChooser::carousel,
        .finalMorePops = false,
        .petParts = {},
        .dressParts = {"innerPet.p1", "innerPet.p2", "innerPet.p3"},
        .wardrobe = {.itemsPerPage = 36,
                     .unlockPrefix = "recipe2item",
                     .stripX = 312,
                     .pageOutX = 1500,
                     .pageInX = 307,
                     .copyPrefix = "Item",
                     .pagedPanel = true,
                     .moreGames = true},
        .grooming = {.flies = {.area = {-321, 0, 700, 220}},
                     .sponge = {.goal = 0.4},
                     .shower = {.stainHits = 20, .soundsWhileHeld = false},
                     .towel = {.countsWipes = false, .share = 1},
                     .dryer = {.barShare = 1, .nextShare = 0.5, .soundsWhileHeld = false},
                     .brush = {.hairSymbol = "PetHair"},
                     .teeth = {.foamTakesPointer = false, .tracesDirt = true},
                     .nails = {.nailsByClass = true, .undresses = true},
                     .love = {.circlesInPet = false,
                              .loveFrame = 8,
                              .circleRadius = 150,
                              .nextAtOnce = true,
                              .nextDelay = 1000,
                              .barHideDelay = 0,
                              .swingsAtOnce = true}},
    };
    return salon;
}

void bindSalon2Symbols(SymbolClasses& classes) {
    // These two names are specific to this salon's art; salon 3 passes its own pair.
    bindSalonSymbols(classes, salon2(),
                     {.mainClip = "Main_573", .dressPanel = "DressControllerPanelgame2"});
}

} // namespace pawkeep
