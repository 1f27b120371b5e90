#pragma once

#include "salon/salon.h"
#include "salon/steps/tool_step.h"
#include "salon/tools/hanging_tool.h"

namespace pawkeep {

/// The sponge: held over the pet it lathers, one bubble a frame, and the bar fills as it passes
/// over the unseen boxes in the pet. The bubbles stay for the shower.
class SpongeStep : public ToolStep {
public:
    explicit SpongeStep(const Salon& salon) : rules_(salon.grooming.sponge) {}

    void play(MovieClip& main) override;

protected:
    void _enterFrame() override;

private:
    void lather(Point onStage);
    void reachBox(Point onStage);
    void endTest();

    const SpongeRules& rules_;
    Handle<MovieClip> bubbles_;
    Handle<DisplayObject> washArea_;
    std::vector<Handle<MovieClip>> boxes_;
    int goal_ = 0;
    int reached_ = 0;
};

} // namespace pawkeep
