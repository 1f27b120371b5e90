#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/salon.h"
#include "webgame/game_step.h"

#include <memory>
#include <vector>

namespace pawkeep {

/// Runs a salon: one step at a time, each on its own frame of the main clip `main`. The root
/// makes it by the name "GameMain2" or "GameMain3"; it sets itself up one timer tick later, on
/// the fly-swatting step with the pet picked in the level picker.
class SalonController : public MovieClip {
public:
    SalonController(const ClipArt& art, const Salon* salon);

    /// Disposes the running step, shows the next frame, fades in from white and plays the next
    /// step there. Throws past the last entry, once the frame has moved.
    void _nextGame();
    /// Disposes the running step; the frame stays.
    void exitGame();

    const Salon& salon() const { return salon_; }
    int currentStep() const { return m_currentStep; }
    IGameStep* runningStep() const { return m_gameStep.get(); }

private:
    void initStage();
    void setStartScript();
    void _moreGame();
    void leave();

    const Salon& salon_;
    std::vector<StepClass> m_clzList;
    int m_currentStep = 0;
    std::shared_ptr<IGameStep> m_gameStep;
    Handle<MovieClip> m_main;
};

} // namespace pawkeep
