#pragma once

#include "salon/progress_bar.h"
#include "salon/salon.h"
#include "salon/steps/step_decor.h"
#include "salon/steps/tool_grip.h"
#include "salon/tools/pet_marks.h"
#include "webgame/event_map.h"
#include "webgame/game_step.h"

namespace pawkeep {

/// Petting: a hand follows the pointer and swings, and somewhere on the pet lies one unseen spot,
/// drawn at random, that the player strokes with the pointer held until a heart rises.
class LoveStep : public Owner, public IGameStep {
public:
    /// The spots drawn of which the first is the one.
    static constexpr std::size_t kDrawn = 3;

    explicit LoveStep(const Salon& salon) : rules_(salon.grooming.love) {}

    void play(MovieClip& main) override;
    void dispose() override;

    /// The spot to find; null once it is found.
    const PetLoveCircle* target() const { return targets_.empty() ? nullptr : targets_[0].get(); }

private:
    void press();
    void release();
    void check();
    void love(PetLoveCircle& circle, Point onStage);
    void showNext();
    void swing();
    /// The hand keeps its last tilt.
    void stopSwinging();
    void nextPress();
    void nextClick();

    const LoveRules& rules_;
    EventMap eventMap_;
    Owner holding_;
    Handle<MovieClip> main_;
    Handle<MovieClip> pet_;
    Handle<MovieClip> hands_;
    Handle<MovieClip> nextBtn_;
    Handle<ProgressBar> bar_;
    std::vector<Handle<PetLoveCircle>> targets_;
    bool barShown_ = false;
    bool nextShown_ = false;
    bool swinging_ = false;
    /// Next was pressed while this step ran.
    bool nextPressed_ = false;
    ToolGrip grip_;
    StepDecor decor_;
};

} // namespace pawkeep
