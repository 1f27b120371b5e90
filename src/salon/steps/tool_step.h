#pragma once

#include "salon/base_game_step.h"
#include "salon/steps/step_decor.h"
#include "salon/steps/tool_grip.h"

#include <string_view>

namespace pawkeep {

/// A grooming step whose tool hangs on the pointer: it holds the tool, tells it when the pointer
/// is held, rests the hint at each press, and cheers when the work is done.
class ToolStep : public BaseGameStep {
public:
    /// Also lets go of the tool, whatever the step was doing.
    void dispose() override;

protected:
    /// Call after `BaseGameStep::play`: the main clip's child of that name becomes the tool.
    template <class Tool>
    Tool& takeTool(std::string_view name) {
        Tool& tool = m_main->child<Tool>(name);
        grip_.hold(tool, m_nextBtn.get());
        tool_ = tool;
        decor_.attach(*m_main, m_pet.get());
        return tool;
    }
    /// For a tool of several layers that the step moves itself.
    void guardLayers(const std::vector<DisplayObject*>& layers);

    void _mouseDown() override;
    void _mouseUp() override;

    /// The share of the work done so far, 0 to 1: the pet's mess fades by it.
    void progress(double share) { decor_.progress(share); }
    /// Cheers and shows Next; only the first call does anything.
    void finish();
    /// Hides the tool and lets go of it, for a tool that has nothing left to do.
    void putToolAway() { grip_.putAway(); }

private:
    Handle<DisplayObject> tool_;
    ToolGrip grip_;
    StepDecor decor_;
};

} // namespace pawkeep
