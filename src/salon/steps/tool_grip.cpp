/*
 * Keeps a tool's drawing on the stage and off the buttons, and manages its hold on the pointer.
 * ToolReach converts the stage's limits into limits for the tool's origin once, when built, and
 * keep then only compares points with them. ToolGrip hands such a reach to the drag, hides the
 * system pointer and sets the guard over Next; release undoes all three, and putAway hides the
 * tool first.
 */
#include "salon/steps/tool_grip.h"

#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "salon/btn_more_game.h"
#include "webgame/cursor_manager.h"
#include "webgame/mouse_hide_help.h"

#include <algorithm>

namespace pawkeep {
namespace {

/// Whether a More games button stands beside the tool, on the screen that it is used on.
bool moreGamesBeside(const DisplayObject& tool) {
    // Climbs through all the holders but looks only at their direct children, so a button nested
    // inside a sibling is not found.
    for (const Sprite* holder = tool.parent(); holder != nullptr; holder = holder->parent()) {
        for (const Ref<DisplayObject>& child : holder->children()) {
            if (child->visible() &&
                (child->name() == "btnMoreGame" || dynamic_cast<BtnMoreGame*>(child.get()))) {
                return true;
            }
        }
    }
    return false;
}

Rect stageDrawingOf(const std::vector<const DisplayObject*>& layers) {
    // Starts from the first layer, so the list must not be empty.
    Rect drawn = layers.front()->stageBounds();
    for (const DisplayObject* layer : layers) {
        drawn = drawn.united(layer->stageBounds());
    }
    return drawn;
}

} // namespace

ToolReach::ToolReach(const DisplayObject& tool)
    : ToolReach(tool.parent(), tool.getBounds(*tool.parent()), tool.position(),
                moreGamesBeside(tool)) {}

ToolReach::ToolReach(const std::vector<const DisplayObject*>& layers)
    : ToolReach(nullptr, stageDrawingOf(layers), layers.front()->localToGlobal({0, 0}),
                moreGamesBeside(*layers.front())) {}

// Each limit is a stage edge shifted by how far the drawing reaches that way. In stage
// coordinates, a drawing from x 40 to 100 with its origin at 60 reaches 20 left and 40 right, so
// the origin may go from 20 to the stage's width less 40, and the left corner ends at 140 + 20 =
// 160.
ToolReach::ToolReach(const Sprite* parent, Rect drawn, Point origin, bool moreGames) {
    const auto local = [parent](Point onStage) {
        return parent != nullptr ? parent->globalToLocal(onStage) : onStage;
    };
    // How far the drawing reaches from the origin, in the parent's coordinates.
    const double left = origin.x - drawn.x;
    const double up = origin.y - drawn.y;
    const double right = drawn.right() - origin.x;
    const double down = drawn.bottom() - origin.y;
    const Point topLeft = local({0, 0});
    const Point bottomRight = local({Stage::kWidth, Stage::kHeight});
    onStage_ = {topLeft.x + left, topLeft.y + up, bottomRight.x - right - (topLeft.x + left),
                bottomRight.y - down - (topLeft.y + up)};
    const Point leftCorner = local({kCornerButtons, kCornerButtons});
    const Point rightCorner = local({Stage::kWidth - kCornerButtons, 0});
    leftCornerEnd_ = leftCorner.x + left;
    rightCornerStart_ = rightCorner.x - right;
    belowCorners_ = leftCorner.y + up;
    const Point moreGamesAt = local({kMoreGamesWidth, Stage::kHeight - kCornerButtons});
    moreGamesEnd_ = moreGamesAt.x + left;
    // Where no More games stands, the bottom-left corner is the stage's like the rest.
    aboveMoreGames_ = moreGames ? moreGamesAt.y - down : onStage_.bottom();
}

// Clamps to the stage, then leaves More games, then the top corners. The max comes last because a
// tool too large for the stage has its upper limit below its lower one, which std::clamp does not
// allow. With the left corner ending at 160 and the corners' lower limit at 170, (150, 40) moves
// aside to (160, 40), while (30, 150) moves down to (30, 170).
Point ToolReach::keep(Point wanted) const {
    // A tool larger than the stage keeps its top left on it.
    Point at{std::max(onStage_.x, std::min(wanted.x, onStage_.right())),
             std::max(onStage_.y, std::min(wanted.y, onStage_.bottom()))};
    if (at.y > aboveMoreGames_ && at.x < moreGamesEnd_) {
        // Over More games: out by the shorter way, up or aside.
        if (moreGamesEnd_ - at.x < at.y - aboveMoreGames_) {
            at.x = moreGamesEnd_;
        } else {
            at.y = aboveMoreGames_;
        }
    }
    if (at.y >= belowCorners_) {
        return at;
    }
    // Over a top corner: out by the shorter way, down below its buttons or aside between them.
    const double down = belowCorners_ - at.y;
    if (at.x < leftCornerEnd_) {
        if (leftCornerEnd_ - at.x < down) {
            at.x = leftCornerEnd_;
        } else {
            at.y = belowCorners_;
        }
    } else if (at.x > rightCornerStart_) {
        if (at.x - rightCornerStart_ < down) {
            at.x = rightCornerStart_;
        } else {
            at.y = belowCorners_;
        }
    }
    return at;
}

// Constructor and destructor are defined here because the unique_ptr needs the complete
// MouseHideHelp to delete it, and the header only declares that class.
ToolGrip::ToolGrip() = default;

ToolGrip::~ToolGrip() = default;

void ToolGrip::hold(DisplayObject& tool, DisplayObject* nextButton) {
    tool_ = tool;
    if (Sprite* sprite = tool.asSprite()) {
        sprite->setTakesPointer(false);
    } else {
        tool.setMouseEnabled(false);
    }
    // The reach is measured now and copied into the drag, so the tool must already be in its
    // parent and at its final size; later changes are not followed.
    runtime().pointer().startDrag(
        tool, true, std::nullopt,
        [reach = ToolReach(tool)](Point wanted) { return reach.keep(wanted); });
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
    // stopDrag names no object, so this first makes sure that the drag under way is this tool's
    // own. After guard, tool_ is empty and there is no drag to end.
    if (tool_ && runtime().pointer().dragged() == tool_.get()) {
        DisplayObject::stopDrag();
    }
    // The shared isDrag flag is cleared only by a grip that set it.
    if (guard_) {
        guard_->dispose();
        guard_.reset();
        CursorManager::getInstance().isDrag = false;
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
