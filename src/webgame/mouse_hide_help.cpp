#include "webgame/mouse_hide_help.h"

#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "webgame/cursor_manager.h"

namespace pawkeep {

void MouseHideHelp::setItems(DisplayObject& button, std::vector<Handle<DisplayObject>> items) {
    dispose();
    items_ = std::move(items);
    button.addEventListener(MouseEvent::ROLL_OVER, this, &MouseHideHelp::onOver);
    button.addEventListener(MouseEvent::ROLL_OUT, this, &MouseHideHelp::onOut);
}

void MouseHideHelp::onOver() {
    runtime().pointer().show();
    showItems(false);
}

void MouseHideHelp::onOut() {
    // The pointer hides behind the first item, which follows it, and only while that is seen.
    DisplayObject* follower = items_.empty() ? nullptr : items_.front().get();
    if (CursorManager::getInstance().isDrag && follower != nullptr) {
        runtime().pointer().hide(this, follower);
        showItems(true);
    } else {
        runtime().pointer().show();
    }
}

void MouseHideHelp::showItems(bool shown) {
    for (const Handle<DisplayObject>& item : items_) {
        if (item) {
            item->setVisible(shown);
        }
    }
}

} // namespace pawkeep
