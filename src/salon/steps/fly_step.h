#pragma once

#include "salon/base_game_step.h"
#include "salon/salon.h"
#include "salon/steps/step_decor.h"
#include "salon/steps/tool_grip.h"
#include "salon/tools/beat.h"

namespace pawkeep {

/// The first grooming screen: flies hop about, the swatter follows the pointer, and every press
/// swings it. Each fly swatted fills the bar by one; when the last one is hit, Next shows.
class FlyStep : public NormalBaseGameStep {
public:
    static constexpr const char* kSwingSound = "musicBeat";
    /// Where the row of buttons along the stage's top ends: the swatter stays below it.
    static constexpr double kTopButtonsBottom = 140;

    explicit FlyStep(const Salon& salon) : salon_(salon), rules_(salon.grooming.flies) {}

    void play(MovieClip& main) override;
    void dispose() override;

private:
    /// Where the swatter's origin may go: the swatter stays wholly on the stage, below the top
    /// buttons, so that a tap on it is never taken by a button laid over it.
    static Rect swatterLimits(const MovieClip& main, const DisplayObject& swatter);
    void swing();
    void count();

    const Salon& salon_;
    const FlyRules& rules_;
    Owner listening_;
    std::shared_ptr<FlyList> flies_ = std::make_shared<FlyList>();
    Handle<Beat> beat_;
    ToolGrip grip_;
    StepDecor decor_;
};

} // namespace pawkeep
