#include "salon/steps/tool_grip.h"

#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "webgame/cursor_manager.h"
#include "webgame/mouse_hide_help.h"

namespace pawkeep {

ToolGrip::ToolGrip() = default;

ToolGrip::~ToolGrip() = default;

void ToolGrip::hold(DisplayObject& tool, DisplayObject* nextButton, std::optional<Rect> limits) {
    tool_ = tool;
    if (Sprite* sprite = tool.asSprite()) {
        sprite->setTakesPointer(false);
    } else {
        tool.setMouseEnabled(false);
    }
    tool.startDrag(true, limits);
    runtime().pointer().hide(&owner_, &tool);
    if (nextButton != nullptr) {
        guardNext({&tool}, *nextButton, &tool);
    }
}

void ToolGrip::guard(const std::vector<DisplayObject*>& layers, DisplayObject& nextButton) {
    guardNext(layers, nextButton, nullptr);
}

void ToolGrip::guardNext(const std::vector<DisplayObject*>& layers, DisplayObject& nextButton,
                         DisplayObject* follower) {
    CursorManager::getInstance().isDrag = true;
    guard_ = std::make_unique<MouseHideHelp>();
    guard_->setItems(nextButton, {layers.begin(), layers.end()}, follower);
}

void ToolGrip::release() {
    if (tool_ && runtime().pointer().dragged() == tool_.get()) {
        DisplayObject::stopDrag();
    }
    if (guard_) {
        guard_->dispose();
        guard_.reset();
    }
    owner_.disown();
    runtime().pointer().show();
}

void ToolGrip::putAway() {
    if (tool_) {
        tool_->setVisible(false);
    }
    release();
}

} // namespace pawkeep
