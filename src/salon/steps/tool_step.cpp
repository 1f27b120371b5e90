/*
 * Passes a step's presses, releases and end on to the held tool, the decor and the grip. The
 * overrides call BaseGameStep first and then add their own part.
 */
#include "salon/steps/tool_step.h"

#include "salon/tools/held_tool.h"

namespace pawkeep {
namespace {

void tellHeld(DisplayObject* tool, bool held) {
    // Does nothing for a null tool or for one that is no IHeldTool.
    if (auto* heldTool = dynamic_cast<IHeldTool*>(tool)) {
        heldTool->setIsMouseDown(held);
    }
}

} // namespace

void ToolStep::guardLayers(const std::vector<DisplayObject*>& layers) {
    grip_.guard(layers, *m_nextBtn);
    // No pet is passed, so such a step has no mess to fade.
    decor_.attach(*m_main, nullptr);
}

void ToolStep::_mouseDown() {
    BaseGameStep::_mouseDown();
    tellHeld(tool_.get(), true);
    decor_.touched();
}

void ToolStep::_mouseUp() {
    BaseGameStep::_mouseUp();
    tellHeld(tool_.get(), false);
    decor_.letGo();
}

void ToolStep::finish() {
    decor_.done();
    showNext();
}

void ToolStep::dispose() {
    BaseGameStep::dispose();
    grip_.release();
}

} // namespace pawkeep
