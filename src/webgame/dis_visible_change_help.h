#pragma once

#include "runtime/display/display_object.h"
#include "webgame/game_step.h"
#include "webgame/handler_action.h"

#include <memory>

namespace pawkeep {

/// Shrinks an object to half its size with an elastic pull, hides it, and then runs the action.
/// Whoever shows the object again restores its scale.
class DisVisibleChangeHelp : public IDispose {
public:
    /// Starts at once. Only hiding (`show` false) is done.
    DisVisibleChangeHelp(DisplayObject& object, bool show,
                         std::shared_ptr<IHandlerAction> action = nullptr);

    /// Forgets the action; the shrink goes on.
    void dispose() override;

private:
    /// Shared with the running shrink, which may outlive the helper.
    std::shared_ptr<std::shared_ptr<IHandlerAction>> action_;
};

} // namespace pawkeep
