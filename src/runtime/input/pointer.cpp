#include "runtime/input/pointer.h"

#include <algorithm>
#include <utility>

namespace pawkeep {
namespace {

using Chain = std::vector<Handle<DisplayObject>>;

/// Sends the event to each object of the chain that the other chain lacks.
void tellDifference(const Chain& chain, const Chain& other, const char* type, Point position) {
    for (const Handle<DisplayObject>& object : chain) {
        if (object && std::ranges::count(other, object.get(), &Handle<DisplayObject>::get) == 0) {
            object->dispatchEvent(MouseEvent(type, position, false));
        }
    }
}

/// The object and its parents, from the stage down.
std::vector<const DisplayObject*> lineOf(const DisplayObject& object) {
    std::vector<const DisplayObject*> line;
    for (const DisplayObject* each = &object; each != nullptr; each = each->parent()) {
        line.insert(line.begin(), each);
    }
    return line;
}

bool shownOnStage(const DisplayObject& object) {
    for (const DisplayObject* each = &object; each != nullptr; each = each->parent()) {
        if (!each->visible()) {
            return false;
        }
    }
    return object.stage() != nullptr;
}

/// Whether `upper` belongs to something drawn over the clip that holds `lower`: a dialog, or a
/// button of an outer clip. Its own siblings, and what holds it, do not count.
bool laidOver(const DisplayObject& upper, const DisplayObject& lower) {
    const auto above = lineOf(upper);
    const auto below = lineOf(lower);
    const auto [a, b] = std::ranges::mismatch(above, below);
    if (a == above.end() || b == below.end() || a == above.begin() || *b == &lower) {
        return false;
    }
    const Sprite& parent = *(*std::prev(a))->asSprite();
    return parent.getChildIndex(**a) > parent.getChildIndex(**b);
}

} // namespace

void Pointer::hide(const Owner* owner, DisplayObject* follower) {
    hidden_ = owner->lease();
    hasFollower_ = follower != nullptr;
    follower_ = follower != nullptr ? Handle<DisplayObject>(*follower) : Handle<DisplayObject>();
}

bool Pointer::followerOnTop() const {
    if (!follower_ || !shownOnStage(*follower_) || laidOver(underPointer(), *follower_)) {
        return false;
    }
    // A dragged follower held back from the pointer by its limits leaves the pointer in sight, so
    // that what the pointer is over is seen before it is pressed.
    return dragged() != follower_.get() || follower_->stageBounds().contains(position_);
}

DisplayObject& Pointer::targetAt(Point stagePoint) const {
    DisplayObject* target = stage_.pointerTarget(stagePoint, stagePoint);
    return target != nullptr ? *target : stage_;
}

// The cursor asks after each frame; what the pointer's move or the frame's look found stands
// while nothing has changed.
DisplayObject& Pointer::underPointer() const {
    const LookedAt now{DisplayObject::drawnChanges(), DisplayObject::pointerChanges()};
    if (!under_ || !under_->target || under_->position != position_ || under_->lookedAt != now) {
        under_ = Under{Handle<DisplayObject>(targetAt(position_)), position_, now};
    }
    return *under_->target;
}

Ref<DisplayObject> Pointer::goTo(Point stagePoint) {
    // Taken before the handlers of over and out run, which may change what lies here again.
    lookedAt_ = LookedAt{DisplayObject::drawnChanges(), DisplayObject::pointerChanges()};
    position_ = stagePoint;
    seen_ = true;
    moveDragged();
    Ref<DisplayObject> target = targetAt(position_).shared_from_this();
    under_ = Under{Handle<DisplayObject>(*target),
                   position_,
                   {DisplayObject::drawnChanges(), DisplayObject::pointerChanges()}};
    hover(target);
    return target->stage() != nullptr ? target : targetAt(position_).shared_from_this();
}

void Pointer::move(Point stagePoint) {
    goTo(stagePoint)->dispatchEvent(MouseEvent(MouseEvent::MOUSE_MOVE, position_));
}

void Pointer::press(Point stagePoint) {
    const Ref<DisplayObject> target = goTo(stagePoint);
    down_ = true;
    ++presses_;
    pressed_ = target;
    target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, position_));
}

void Pointer::release(Point stagePoint) {
    const Ref<DisplayObject> target = goTo(stagePoint);
    down_ = false;
    const bool isClick = std::exchange(pressed_, {}).get() == target.get();
    target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP, position_));
    if (isClick && target->stage() != nullptr) {
        target->dispatchEvent(MouseEvent(MouseEvent::CLICK, position_));
    }
}

void Pointer::cancel() {
    if (down_) {
        pressed_ = {};
        release(position_);
    }
}

void Pointer::refresh() {
    const LookedAt now{DisplayObject::drawnChanges(), DisplayObject::pointerChanges()};
    if (seen_ && (dragged() != nullptr || lookedAt_ != now)) {
        goTo(position_);
    }
}

void Pointer::hover(const Ref<DisplayObject>& target) {
    if (!hovered_.empty() && hovered_.front().get() == target.get()) {
        return;
    }
    Chain entered;
    for (DisplayObject* object = target.get(); object != nullptr; object = object->parent()) {
        entered.emplace_back(object);
    }
    const Chain left = std::exchange(hovered_, entered);
    if (!left.empty() && left.front()) {
        left.front()->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OUT, position_));
    }
    tellDifference(left, entered, MouseEvent::ROLL_OUT, position_);
    tellDifference(entered, left, MouseEvent::ROLL_OVER, position_);
    target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OVER, position_));
}

void Pointer::startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> limits,
                        DragRule rule) {
    const bool keepsGrip = !lockCenter && object.parent() != nullptr;
    drag_ = {object, keepsGrip ? object.position() - object.parent()->mouse() : Point{}, limits,
             std::move(rule)};
    moveDragged();
}

DisplayObject* Pointer::dragged() const {
    return drag_.object && drag_.object->stage() != nullptr ? drag_.object.get() : nullptr;
}

void Pointer::moveDragged() {
    DisplayObject* object = dragged();
    if (object == nullptr) {
        return;
    }
    Point place = object->parent()->globalToLocal(position_) + drag_.offset;
    if (const std::optional<Rect>& limits = drag_.limits) {
        place = {std::max(limits->x, std::min(place.x, limits->right())),
                 std::max(limits->y, std::min(place.y, limits->bottom()))};
    }
    if (drag_.rule) {
        place = drag_.rule(place);
    }
    object->setPosition(place);
}

Cursor Pointer::cursor() const {
    if (hidden_.alive() && (!hasFollower_ || followerOnTop())) {
        return Cursor::hidden;
    }
    const bool onButton = std::ranges::any_of(hovered_, [](const Handle<DisplayObject>& object) {
        return object && object->buttonMode();
    });
    return onButton ? Cursor::hand : Cursor::arrow;
}

} // namespace pawkeep
