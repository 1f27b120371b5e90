/*
 * Turns a click on the button into a `MORE_GAME` request to the API's event listener.
 */
#include "salon/btn_more_game.h"

#include "webgame/api.h"

namespace pawkeep {

BtnMoreGame::BtnMoreGame(const ClipArt& art) : MovieClip(art) {
    addEventListener(MouseEvent::CLICK, this,
                     [] { API::eventListener().send(GameType::MORE_GAME); });
}

} // namespace pawkeep
