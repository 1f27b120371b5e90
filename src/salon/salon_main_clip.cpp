#include "salon/salon_main_clip.h"

#include "runtime/time/timer.h"
#include "salon/salon_controller.h"
#include "webgame/game_host.h"

namespace pawkeep {

SalonMainClip::SalonMainClip(const ClipArt& art, const Salon* salon)
    : MovieClip(art), salon_(*salon) {
    addFrameScript(1, [this] { resetOutfit(); });
    addFrameScript(2, [this] { wireNextAndExit(); });
    if (salon_.moreGamesFrame > 0) {
        addFrameScript(salon_.moreGamesFrame, [this] { wireMoreGames(); });
    }
    addFrameScript(salon_.dressFrame(), [this] { wireShow(); });
}

void SalonMainClip::resetOutfit() {
    dvar1 = dvar2 = dvar3 = 1;
}

void SalonMainClip::wireNextAndExit() {
    child("btnExit").addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        controller().exitGame();
        gameHost().removefun1();
    });
    MovieClip& next = child("btnNext");
    next.setButtonMode(true);
    next.addEventListener(MouseEvent::MOUSE_DOWN, this, &SalonMainClip::advance);
}

void SalonMainClip::wireMoreGames() {
    child("btnMoreGame").addEventListener(MouseEvent::MOUSE_DOWN, this, [](MouseEvent& press) {
        gameHost().btnLinkHandler(&press);
    });
}

void SalonMainClip::wireShow() {
    MovieClip& show = child("btnShow");
    show.setButtonMode(true);
    show.addEventListener(MouseEvent::MOUSE_DOWN, this, &SalonMainClip::advance);
}

void SalonMainClip::advance() {
    if (salon_.advanceAfterPress) {
        setTimeout(this, 0, [this] { controller()._nextGame(); });
    } else {
        controller()._nextGame();
    }
}

SalonController& SalonMainClip::controller() const {
    auto* controller = ancestor<SalonController>();
    if (controller == nullptr) {
        throw std::logic_error("a salon's main clip stands outside its controller");
    }
    return *controller;
}

} // namespace pawkeep
