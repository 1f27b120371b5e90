#pragma once

#include "salon/salon.h"
#include "salon/steps/tool_step.h"
#include "salon/tools/hanging_tool.h"

namespace pawkeep {

/// The brush: held over the pet, it combs out one loose hair a frame; fifty fill the bar.
class BrushStep : public ToolStep {
public:
    static constexpr int hairMax = 50;

    explicit BrushStep(const Salon& salon) : rules_(salon.grooming.brush) {}

    void play(MovieClip& main) override;

protected:
    void _enterFrame() override;

private:
    void combOut(Point onStage);

    const BrushRules& rules_;
    Handle<Brush> brush_;
    int hairs_ = 0;
};

} // namespace pawkeep
