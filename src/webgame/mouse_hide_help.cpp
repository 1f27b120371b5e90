#include "webgame/mouse_hide_help.h"

#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "webgame/cursor_manager.h"

namespace pawkeep {
namespace {

/// Whether the resting pointer already lies on the button, so that no roll-over will come.
bool underPointer(const DisplayObject& button) {
    const Pointer& pointer = runtime().pointer();
    const DisplayObject& target = pointer.targetAt(pointer.position());
    const Sprite* sprite = button.asSprite();
    return sprite != nullptr ? sprite->contains(target) : &target == &button;
}

} // namespace

void MouseHideHelp::setItems(DisplayObject& button, std::vector<Handle<DisplayObject>> items,
                             DisplayObject* follower) {
    dispose();
    items_ = std::move(items);
    follower_ = follower != nullptr ? Handle<DisplayObject>(*follower) : Handle<DisplayObject>();
    button.addEventListener(MouseEvent::ROLL_OVER, this, &MouseHideHelp::onOver);
    button.addEventListener(MouseEvent::ROLL_OUT, this, &MouseHideHelp::onOut);
    if (underPointer(button)) {
        onOver();
    }
}

void MouseHideHelp::onOver() {
    runtime().pointer().show();
    showItems(false);
}

void MouseHideHelp::onOut() {
    if (!CursorManager::getInstance().isDrag) {
        runtime().pointer().show();
        return;
    }
    showItems(true);
    // The pointer hides only behind what follows it, and only while that is seen.
    if (follower_) {
        runtime().pointer().hide(this, follower_.get());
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
