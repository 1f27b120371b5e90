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
    };
    return salon;
}

void bindSalon3Symbols(SymbolClasses& classes) {
    bindSalonSymbols(classes, salon3(), "Main_1147");
}

} // namespace pawkeep
