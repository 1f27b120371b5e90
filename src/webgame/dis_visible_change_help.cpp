/*
 * Hides an object by a tween that shrinks it and, at its end, runs an optional action. The action
 * sits in a slot shared by helper and tween, so dispose can empty it while the tween goes on.
 */
#include "webgame/dis_visible_change_help.h"

#include "runtime/motion/tweens.h"
#include "webgame/kit_eases.h"

#include <utility>

namespace pawkeep {
namespace {

// Comes to 0.625 seconds.
constexpr double kSeconds = 15.0 / 24;
constexpr double kShrunk = 0.5;

} // namespace

DisVisibleChangeHelp::DisVisibleChangeHelp(DisplayObject& object, bool show,
                                           std::shared_ptr<IHandlerAction> action)
    : action_(std::make_shared<std::shared_ptr<IHandlerAction>>(std::move(action))) {
    if (show) {
        return;
    }
    // The callback holds the slot and not the helper, which may be gone by then.
    tweenTo(
        &object, object, kSeconds,
        {.scale = kShrunk, .ease = kitEase::elasticIn, .onComplete = [&object, pending = action_] {
             object.setVisible(false);
             // Empties the slot before running the action, so it runs at most once, even if it
             // calls dispose on this helper.
             if (const auto action = std::exchange(*pending, nullptr)) {
                 action->excute();
                 action->dispose();
             }
         }});
}

void DisVisibleChangeHelp::dispose() {
    *action_ = nullptr;
}

} // namespace pawkeep
