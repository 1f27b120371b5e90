/*
 * Carries one step of a game from its start to the move to the next. play() takes the pet, the
 * button and the progress bar from the main clip, showNext() offers the button, and a click on it
 * disposes of the step and announces NEXT_GAME. BaseGameStep adds work that goes on frame by frame
 * while the mouse is held down.
 */
#include "salon/base_game_step.h"

#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "webgame/api.h"
#include "webgame/cursor_manager.h"
#include "webgame/data_vo.h"
#include "webgame/music_controller.h"
#include "webgame/music_name_defined.h"

namespace pawkeep {

void NormalBaseGameStep::play(MovieClip& main) {
    m_main = main;
    m_pet = main.child("pet");
    m_pet->gotoAndStop(DataVo::getInstance().petNo);
    m_nextBtn = main.child("btnNext");
    m_progressBar = main.child<ProgressBar>("progressBar");
    m_eventMap.addListener(*m_nextBtn, MouseEvent::CLICK, this,
                           &NormalBaseGameStep::_nextGameClick);
    m_progressBar->setVisible(false);
    m_progressBar->init();
    m_nextBtn->setVisible(false);
}

void NormalBaseGameStep::dispose() {
    m_eventMap.removeAllListener();
    disown();
}

void NormalBaseGameStep::showProgessBar() {
    // Once the next button is offered, the bar is not brought back.
    if (m_isShowProgressBar || m_isShow) {
        return;
    }
    m_isShowProgressBar = true;
    m_progressBar->show();
    m_progressBar->setValue(0);
}

void NormalBaseGameStep::showNext() {
    // Later calls are ignored, so the button's animation and sound don't start over.
    if (m_isShow) {
        return;
    }
    m_isShow = true;
    runtime().pointer().show();
    m_progressBar->hide();
    m_nextBtn->setVisible(true);
    m_nextBtn->gotoAndPlay(1);
    MusicController::getInstance().play(MusicNameDefined::BTN_show, 1);
}

void NormalBaseGameStep::_nextGameClick() {
    m_eventMap.removeListener(*m_nextBtn, MouseEvent::CLICK, this,
                              &NormalBaseGameStep::_nextGameClick);
    MusicController::getInstance().play(MusicNameDefined::btn_hide, 1);
    // The step lets go of its listeners before the message is sent, so whoever receives it finds
    // this step already ended.
    dispose();
    API::eventListener().send(GameType::NEXT_GAME);
}

void BaseGameStep::play(MovieClip& main) {
    NormalBaseGameStep::play(main);
    runtime().stage().addEventListener(MouseEvent::MOUSE_DOWN, this, &BaseGameStep::_mouseDown);
}

void BaseGameStep::dispose() {
    NormalBaseGameStep::dispose();
    // Reset here without waiting for a mouse up, because a step may end in the middle of a press
    // and _mouseDown() ignores presses while this is set.
    working_ = false;
    const DisplayObject* dragged = runtime().pointer().dragged();
    // Only a drag of something inside this step's own clip is ended.
    if (dragged != nullptr && m_main && m_main->contains(*dragged)) {
        DisplayObject::stopDrag();
    }
    CursorManager::getInstance().isDrag = false;
}

void BaseGameStep::_mouseDown() {
    // A second press without a release in between must not add the listeners again.
    if (working_) {
        return;
    }
    working_ = true;
    Stage& stage = runtime().stage();
    stage.addEventListener(Event::ENTER_FRAME, this, [this] { _enterFrame(); });
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &BaseGameStep::_mouseUp);
}

void BaseGameStep::_mouseUp() {
    working_ = false;
    Stage& stage = runtime().stage();
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &BaseGameStep::_mouseUp);
    // The frame listener is a lambda, which can't be named again for removal, so it is removed by
    // event and owner.
    stage.removeEventListeners(Event::ENTER_FRAME, this);
}

} // namespace pawkeep
