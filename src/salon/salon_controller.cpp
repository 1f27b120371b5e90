/*
 * Drives a salon by walking an index through a list of step factories and keeping one running step
 * at a time. Setup fills the list, stores the chosen pet and starts the first step; after that
 * each call to _nextGame moves on by one. Leaving the stage disposes whatever step is still
 * running.
 */
#include "salon/salon_controller.h"

#include "runtime/time/timer.h"
#include "runtime/trace.h"
#include "salon/salon_steps.h"
#include "webgame/api.h"
#include "webgame/data_vo.h"
#include "webgame/fade_screen_help.h"
#include "webgame/game_host.h"

namespace pawkeep {

SalonController::SalonController(const ClipArt& art, const Salon* salon)
    : MovieClip(art), salon_(*salon) {
    setTimeout(this, 0, [this] { initStage(); });
}

void SalonController::initStage() {
    m_currentStep = 0;
    m_clzList = salonStepList(salon_);
    FadeScreenHelp::setStage(*this);
    DataVo::getInstance().petNo = gameHost().subinitlevelvar();
    API::eventListener().add(GameType::MORE_GAME, this, &SalonController::_moreGame);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &SalonController::leave);
    setStartScript();
}

void SalonController::setStartScript() {
    stop();
    m_main = child("main");
    _nextGame();
}

void SalonController::_nextGame() {
    // The member is emptied before dispose runs, so a call to exitGame from inside dispose finds
    // no step to dispose again.
    if (auto step = std::exchange(m_gameStep, nullptr)) {
        step->dispose();
        releaseLater(std::move(step));
    }
    ++m_currentStep;
    // The index counts from 0 and frames from 1, so entry 1 runs on frame 2. Setup leaves the
    // index at 0 and the increment comes first, so entry 0 is not played here.
    m_main->gotoAndStop(m_currentStep + 1);
    if (m_currentStep >= static_cast<int>(m_clzList.size())) {
        throw std::out_of_range("还没有定义类对象:" + std::to_string(m_currentStep));
    }
    FadeScreenHelp().start();
    trace("[currentStep:] " + std::to_string(m_currentStep));
    m_gameStep = m_clzList[m_currentStep]();
    m_gameStep->play(*m_main);
}

void SalonController::exitGame() {
    if (auto step = std::exchange(m_gameStep, nullptr)) {
        step->dispose();
        releaseLater(std::move(step));
    }
}

void SalonController::_moreGame() {
    gameHost().btnLinkHandler();
}

void SalonController::leave() {
    API::eventListener().remove(GameType::MORE_GAME, this);
    exitGame();
}

} // namespace pawkeep
