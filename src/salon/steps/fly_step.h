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

    explicit FlyStep(const Salon& salon) : salon_(salon), rules_(salon.grooming.flies) {}

    void play(MovieClip& main) override;
    void dispose() override;

private:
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
