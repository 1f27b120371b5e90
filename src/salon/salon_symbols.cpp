/*
 * Ties symbol names to the classes that run them. One function binds what the salons share, the
 * other what belongs to one salon and is called with that salon's names.
 */
#include "salon/salon_symbols.h"

#include "runtime/symbols/symbol_classes.h"
#include "salon/art_clips.h"
#include "salon/btn_more_game.h"
#include "salon/dress_panel.h"
#include "salon/kit_boxes.h"
#include "salon/progress_bar.h"
#include "salon/salon_controller.h"
#include "salon/salon_main_clip.h"
#include "salon/tools/grooming_kit.h"

namespace pawkeep {

void bindSalonKitSymbols(SymbolClasses& classes) {
    classes.bind<ProgressBar>("ProgressBar");
    classes.bind<BtnMoreGame>("BtnMoreGame");
    classes.bind<SalonBox>("SalonBox");
    classes.bind<TailBox>("TailBox");
    bindSalonArtClips(classes);
    bindGroomingKitSymbols(classes);
}

void bindSalonSymbols(SymbolClasses& classes, const Salon& salon, const SalonSymbols& names) {
    // Number 2 gives "GameMain2". The salon is passed by address to all three bindings and is not
    // copied here, so it must outlive them.
    classes.bind<SalonController>("GameMain" + std::to_string(salon.number), &salon);
    classes.bind<SalonMainClip>(names.mainClip, &salon);
    classes.bind<DressPanel>(names.dressPanel, &salon);
}

} // namespace pawkeep
