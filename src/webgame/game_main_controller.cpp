/*
 * Turns step numbers from the bus into running steps. The old step is disposed first, then the
 * main clip moves to its new frame, and only then is the next step made and played on it. Leaving
 * the stage disposes the step and ends the listening.
 */
#include "webgame/game_main_controller.h"

#include "runtime/trace.h"

namespace pawkeep {

void GameMainController::setGameDate(MovieClip& main, int totalSteps, std::string title,
                                     IStepFactory& factory) {
    main_ = main;
    totalSteps_ = totalSteps;
    title_ = std::move(title);
    factory_ = &factory;
    API::eventListener().add(GameType::NEXT_GAME, this, &GameMainController::onNextGame);
    main.addEventListener(Event::REMOVED_FROM_STAGE, this, &GameMainController::onRemoved);
}

void GameMainController::disposeStep() {
    // step_ is emptied before the disposal, so a nested call finds nothing left to dispose.
    if (auto step = std::exchange(step_, nullptr)) {
        step->dispose();
        releaseLater(std::move(step));
    }
}

void GameMainController::onNextGame(BusEvent& event) {
    if (event.value().empty()) {
        return;
    }
    const int number = event.value().front();
    if (number < 0 || number >= totalSteps_) {
        trace("[GameMainController] " + title_ + " has no step " + std::to_string(number));
        return;
    }
    disposeStep();
    main_->gotoAndStop(number + 1);
    // A step without a class still gets its frame; step_ then stays null.
    if (const StepClass makeStep = factory_->getClassNameByStep(number)) {
        step_ = makeStep();
        step_->play(*main_);
    }
}

void GameMainController::onRemoved() {
    disposeStep();
    disown();
}

} // namespace pawkeep
