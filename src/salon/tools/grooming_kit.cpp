/*
 * Registers a class under each of the kit's symbol names in the SymbolClasses that the caller
 * passes in.
 */
#include "salon/tools/grooming_kit.h"

#include "runtime/symbols/symbol_classes.h"
#include "salon/tools/beat.h"
#include "salon/tools/bubbles.h"
#include "salon/tools/dryer.h"
#include "salon/tools/pet_hair.h"
#include "salon/tools/pet_marks.h"
#include "salon/tools/shower.h"
#include "salon/tools/water_marks.h"

namespace pawkeep {

// Each class bound here can be made from a ClipArt alone. HangingTool needs Rules as well, so it
// appears only through its subclasses.
void bindGroomingKitSymbols(SymbolClasses& classes) {
    classes.bind<HouseFly>("HouseFly");
    classes.bind<Beat>("Beat");
    classes.bind<Sponge>("Sponge");
    classes.bind<Bubble>("Bubble");
    classes.bind<FoamBubble>("FoamBubble");
    classes.bind<Shower>("Shower");
    classes.bind<Waterstain>("Waterstain");
    classes.bind<Drip>("Drip");
    classes.bind<Towel>("Towel");
    classes.bind<Dryer>("Dryer");
    classes.bind<Fur>("Fur");
    classes.bind<Brush>("Brush");
    classes.bind<PetHair>("PetHair");
    classes.bind<PetNail>("PetNail");
    classes.bind<PetLoveCircle>("PetLoveCircle");
    // Symbol names are separate from class names, as these two sharing one class show, so renaming
    // a class must leave the strings alone.
    classes.bind<PassingClip>("Heart");
    classes.bind<PassingClip>("heartduplication");
}

} // namespace pawkeep
