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
    struct Rules {
        /// Where the flies land, in the main clip's coordinates.
        Rect area;
        /// Clips of the main clip that no fly lands on.
        std::vector<std::string> blocks;
        /// Children of the pet that show the pet's frame too.
        std::vector<std::string> petParts;
    };
    static const Rules& rules(const Salon& salon);
    static constexpr const char* kSwingSound = "musicBeat";

    explicit FlyStep(const Salon& salon) : rules_(rules(salon)) {}

    void play(MovieClip& main) override;
    void dispose() override;

private:
    void swing();
    void count();

    const Rules& rules_;
    Owner listening_;
    std::shared_ptr<FlyList> flies_ = std::make_shared<FlyList>();
    Handle<Beat> beat_;
    ToolGrip grip_;
    StepDecor decor_;
};

} // namespace pawkeep
