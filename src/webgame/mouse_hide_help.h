#pragma once

#include "runtime/display/display_object.h"
#include "webgame/game_step.h"

#include <vector>

namespace pawkeep {

/// While the pointer is over a button, hides the dragged tool and shows the system pointer, so
/// that the player sees an ordinary pointer on the button.
class MouseHideHelp : public Owner, public IDispose {
public:
    /// The first item is the one that follows the pointer.
    template <class First, class... Items>
    void setData(DisplayObject& button, First& first, Items&... items) {
        setItems(button,
                 {Handle<DisplayObject>(static_cast<DisplayObject&>(first)),
                  Handle<DisplayObject>(static_cast<DisplayObject&>(items))...},
                 &first);
    }
    /// Away from the button the system pointer hides behind the follower; with none, as for
    /// items that move by themselves, it stays in sight.
    void setItems(DisplayObject& button, std::vector<Handle<DisplayObject>> items,
                  DisplayObject* follower);

    void dispose() override { disown(); }

private:
    void onOver();
    void onOut();
    void showItems(bool shown);

    std::vector<Handle<DisplayObject>> items_;
    Handle<DisplayObject> follower_;
};

} // namespace pawkeep
