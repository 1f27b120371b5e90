/*
 * Ties symbol names from the clip art to the classes that give them behaviour, then lets the door,
 * station and panel files bind their own. A name must match the art's symbol exactly.
 */
#include "hotel/hotel_symbols.h"

#include "hotel/door_clips.h"
#include "hotel/hotel_screen.h"
#include "hotel/panels.h"
#include "hotel/sitter.h"
#include "hotel/station_clips.h"
#include "hotel/ui_bar.h"
#include "runtime/symbols/symbol_classes.h"

namespace pawkeep::hotel {

void bindHotelSymbols(SymbolClasses& classes) {
    classes.bind<HotelScreen>("TT57_1609");
    classes.bind<UIbar>("UIbar");
    classes.bind<PAnimate>("PAnimate");
    classes.bind<HandCycle>("HotelSitterCycle");
    classes.bind<TIP>("TIP");
    classes.bind<Station>("HotelStation");
    classes.bind<Mao>("Mao");
    bindDoorClips(classes);
    bindStationClips(classes);
    bindPanels(classes);
}

} // namespace pawkeep::hotel
