/*
 * Sets up the closing screen: the pet shows the stored number, and the optional more-games button
 * sends its request.
 */
#include "salon/final_show_step.h"

#include "runtime/trace.h"
#include "salon/pet_dress.h"
#include "webgame/api.h"
#include "webgame/data_vo.h"
#include "webgame/music_controller.h"
#include "webgame/music_name_defined.h"

namespace pawkeep {

void FinalShowStep::play(MovieClip& main) {
    // A pet inside `stepMC` is preferred; the clip's direct child is looked up when there is none.
    MovieClip* pet = main.find("stepMC.pet");
    showPet(pet != nullptr ? *pet : main.child("pet"), salon_, DataVo::getInstance().petNo);
    trace("dress:");
    if (MovieClip* more = main.find("btnMoreGame")) {
        more->addEventListener(MouseEvent::CLICK, this, &FinalShowStep::moreGames);
    }
}

void FinalShowStep::moreGames() {
    API::eventListener().send(GameType::MORE_GAME);
    if (salon_.finalMorePops) {
        MusicController::getInstance().play(MusicNameDefined::btn_click, 1);
    }
}

} // namespace pawkeep
