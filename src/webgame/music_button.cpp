/*
 * Flips the shared sound state on a press and shows it by frame. The state is read again on each
 * ENTER_FRAME, so the button keeps no copy that could go stale.
 */
#include "webgame/music_button.h"

#include "webgame/music_controller.h"

namespace pawkeep {

MusicButton::MusicButton(const ClipArt& art) : MovieClip(art) {
    showState();
    addEventListener(MouseEvent::MOUSE_DOWN, this, &MusicButton::toggle);
    addEventListener(Event::ENTER_FRAME, this, &MusicButton::showState);
}

void MusicButton::toggle() {
    MusicController& music = MusicController::getInstance();
    music.setRunning(!music.isRunning());
    showState();
}

void MusicButton::showState() {
    gotoAndStop(MusicController::getInstance().isRunning() ? 1 : 2);
}

} // namespace pawkeep
