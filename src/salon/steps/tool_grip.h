#pragma once

#include "runtime/display/display_object.h"

#include <memory>
#include <optional>
#include <vector>

namespace pawkeep {

class MouseHideHelp;

/// How a step holds its tool: it hangs on the pointer by its origin and takes no pointer itself,
/// the system pointer is hidden, and while the pointer is over Next the tool gives way. Nothing of
/// this outlives `release`, however the step ends.
class ToolGrip {
public:
    ToolGrip();
    /// Ends the hidden pointer; a drag ends with its object.
    ~ToolGrip();
    ToolGrip(const ToolGrip&) = delete;
    ToolGrip& operator=(const ToolGrip&) = delete;

    /// Drags the tool, its origin kept inside `limits` (in its parent's coordinates) when given;
    /// it gives way over the Next button, when there is one.
    void hold(DisplayObject& tool, DisplayObject* nextButton,
              std::optional<Rect> limits = std::nullopt);
    /// For layers that the step moves itself; the system pointer stays in sight.
    void guard(const std::vector<DisplayObject*>& layers, DisplayObject& nextButton);
    /// Lets go of the tool, shows the pointer and stops guarding. A second call does nothing.
    void release();
    /// Lets go and hides the tool, as when the work is over.
    void putAway();

private:
    /// Over Next the layers give way; away from it the pointer hides behind the follower, if any.
    void guardNext(const std::vector<DisplayObject*>& layers, DisplayObject& nextButton,
                   DisplayObject* follower);

    Owner owner_;
    Handle<DisplayObject> tool_;
    std::unique_ptr<MouseHideHelp> guard_;
};

} // namespace pawkeep
