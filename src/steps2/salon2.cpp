#include "steps2/salon2.h"

#include "salon/salon.h"
#include "salon/salon_symbols.h"

namespace pawkeep {

const Salon& salon2() {
    using enum SalonScreen;
    static const Salon salon{
        .number = 2,
        .pets = 10,
        .steps = {choosePet, swatFlies, sponge, shower, towel, dryer, brush, teeth, nails, nails,
                  petting, dressUp, finalShow},
        .advanceAfterPress = true,
        .moreGamesFrame = 9,
    };
    return salon;
}

void bindSalon2Symbols(SymbolClasses& classes) {
    bindSalonSymbols(classes, salon2(), "Main_573");
}

} // namespace pawkeep
