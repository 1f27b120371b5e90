#pragma once

#include "runtime/display/display_object.h"
#include "webgame/game_step.h"

#include <vector>

namespace pawkeep {

/// While the pointer is over a button, hides the dragged tool and shows the system pointer, so
/// that the player sees an ordinary pointer on the button.
class MouseHideHelp : public Owner, public IDispose {
public:
    template <class... Items>
    void setData(DisplayObject& button, Items&... items) {
        setItems(button, {Handle<DisplayObject>(static_cast<DisplayObject&>(items))...});
    }
    void setItems(DisplayObject& button, std::vector<Handle<DisplayObject>> items);

    void dispose() override { disown(); }

private:
    void onOver();
    void onOut();
    void showItems(bool shown);

    std::vector<Handle<DisplayObject>> items_;
};

} // namespace pawkeep
