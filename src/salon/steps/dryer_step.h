#pragma once

#include "salon/salon.h"
#include "salon/steps/looping_tool_step.h"
#include "salon/tools/dryer.h"

namespace pawkeep {

/// The dryer: held, every tuft under its hot air fades in and counts a drying frame, up to eight
/// a tuft. Next shows once enough of them are counted.
class DryerStep : public LoopingToolStep {
public:
    explicit DryerStep(const Salon& salon)
        : LoopingToolStep(Dryer::kSound, salon.grooming.dryer.soundsWhileHeld),
          rules_(salon.grooming.dryer) {}

    void play(MovieClip& main) override;

protected:
    void _mouseUp() override;
    void _enterFrame() override;

private:
    double dryingFrames() const { return static_cast<double>(furs_.size()) * Fur::MULTI_TIME; }

    const DryerRules& rules_;
    Handle<Dryer> dryer_;
    std::vector<Handle<Fur>> furs_;
    int dried_ = 0;
};

} // namespace pawkeep
