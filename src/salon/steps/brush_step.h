#pragma once

#include "salon/salon.h"
#include "salon/steps/tool_step.h"
#include "salon/tools/hanging_tool.h"

namespace pawkeep {

/// The brush: held over the pet, it combs out one loose hair a frame; fifty fill the bar.
class BrushStep : public ToolStep {
public:
    static constexpr int hairMax = 50;

    /// The symbol of a loose hair, which has a frame in each pet's colours.
    static const char* hairSymbol(const Salon& salon) {
        return salon.number == 2 ? "PetHair" : "PetHairgame3";
    }

    explicit BrushStep(const Salon& salon) : hairSymbol_(hairSymbol(salon)) {}

    void play(MovieClip& main) override;

protected:
    void _enterFrame() override;

private:
    void combOut(Point onStage);

    const char* hairSymbol_;
    Handle<Brush> brush_;
    int hairs_ = 0;
};

} // namespace pawkeep
