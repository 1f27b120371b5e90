#pragma once

#include "runtime/display/movie_clip.h"
#include "webgame/api.h"
#include "webgame/game_step.h"

namespace pawkeep {

/// Drives a game from the step bus. On NEXT_GAME with the number n it disposes the running step,
/// shows frame n + 1 of the main clip and plays the factory's step n there.
class GameMainController : public Owner {
public:
    /// Listens until the main clip leaves the stage, and then disposes the running step. The
    /// factory must live that long. Numbers outside 0 to `totalSteps` - 1 are ignored.
    void setGameDate(MovieClip& main, int totalSteps, std::string title, IStepFactory& factory);

    /// Disposes the running step, if there is one.
    void disposeStep();

private:
    void onNextGame(BusEvent& event);
    void onRemoved();

    Handle<MovieClip> main_;
    int totalSteps_ = 0;
    std::string title_;
    IStepFactory* factory_ = nullptr;
    std::shared_ptr<IGameStep> step_;
};

} // namespace pawkeep
