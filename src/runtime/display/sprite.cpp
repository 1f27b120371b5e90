/*
 * Keeps a container's ordered child list, and with it the parent pointers, the count of moving
 * clips in each branch and the flags for being on the stage. Adding links the child first, then
 * sends the stage events and runs first scripts; removing sends the events first and unlinks
 * afterwards. Handlers may change the tree during either, so walks that call them go over copies,
 * and links are checked again once they return. Bounds and pointer lookups recurse through the
 * same list.
 */
#include "runtime/display/sprite.h"

#include "runtime/callback.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pawkeep {
namespace {

/// Handlers may change the children while they are being told something.
std::vector<Ref<DisplayObject>> childrenNow(const DisplayObject& object) {
    const Sprite* sprite = object.asSprite();
    return sprite != nullptr ? sprite->children() : std::vector<Ref<DisplayObject>>{};
}

int movingIn(const DisplayObject& object) {
    const Sprite* sprite = object.asSprite();
    return sprite != nullptr ? sprite->movingInside() : 0;
}

/// The parent's point in the child's coordinates; nothing where the child can't be met.
std::optional<Point> pointWithin(const DisplayObject& child, Point point) {
    if (!child.visible() || child.isMask()) {
        return std::nullopt;
    }
    // A child scaled to zero has no inverse matrix, so no point can fall on it.
    const std::optional<Matrix> back = child.matrix().inverse();
    return back ? std::optional(back->apply(point)) : std::nullopt;
}

bool maskedOut(const DisplayObject& object, Point stagePoint) {
    return object.mask() != nullptr && !object.mask()->hitTestPoint(stagePoint, true);
}

} // namespace

Sprite::~Sprite() {
    discardChildren();
}

void Sprite::discardChildren() {
    noteDrawnChange();
    // The list is emptied before the walk. Each child's count comes off this sprite and its
    // ancestors, and a child that someone else still holds is left with no parent. No event is
    // sent.
    for (const Ref<DisplayObject>& child : std::exchange(children_, {})) {
        addMoving(-movingIn(*child));
        child->parent_ = nullptr;
    }
}

void Sprite::addMoving(int clips) {
    if (clips != 0) {
        // Counts even when the totals end up equal: reordering a branch with 2 moving clips adds
        // -2 and then 2, yet the order in which clips advance may differ.
        ++movingChanges_;
    }
    for (Sprite* sprite = this; sprite != nullptr && clips != 0; sprite = sprite->parent_) {
        sprite->movingInside_ += clips;
    }
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(children_, &child, &Ref<DisplayObject>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.parent_ != nullptr && contains(*object.parent_));
}

// Takes one name per call: "panel.page.c1" looks for "panel" here, then for "page.c1" inside it.
// Of two children with one name the first alone is searched, even if the rest of the path exists
// in the second.
DisplayObject* Sprite::findObject(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    const auto found = std::ranges::find(children_, first, &DisplayObject::name);
    if (found == children_.end()) {
        return nullptr;
    }
    if (dot == std::string_view::npos) {
        return found->get();
    }
    const Sprite* inner = (*found)->asSprite();
    return inner != nullptr ? inner->findObject(path.substr(dot + 1)) : nullptr;
}

std::string Sprite::describe() const {
    return "the sprite '" + name() + "'";
}

void Sprite::failMissing(std::string_view path) const {
    // The second lookup tells the two failures apart: null means that nothing has that path,
    // anything else that the cast to the wanted type failed.
    const char* fault =
        findObject(path) == nullptr ? " has no child '" : " has another kind of child as '";
    throw std::runtime_error(describe() + fault + std::string(path) + "'");
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    // `contains` is true for the object itself, so adding a sprite to itself throws too.
    if (child->asSprite() != nullptr && child->asSprite()->contains(*this)) {
        throw std::logic_error(describe() + " can't hold an object that holds it");
    }
    const CallScope scope;
    if (child->parent_ != this) {
        child->removeFromParent();
    }
    // Handlers of the removal may have placed the child again. If it is here by now, it is only
    // reordered; if another parent has taken it, it stays there.
    if (child->parent_ == this) {
        setChildIndex(*child, index);
    } else if (child->parent_ == nullptr) {
        insert(child, index);
        welcome({std::move(child)});
    }
}

void Sprite::insert(Ref<DisplayObject> child, int index) {
    noteDrawnChange();
    addMoving(movingIn(*child));
    child->parent_ = this;
    // With 3 children, index 99 becomes 3, the top, and -1 becomes 0, the bottom.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

// The index counts after the child is taken out: in A, B, C, moving A to 2 gives B, C, A. No stage
// events are sent, as the child never leaves this parent.
void Sprite::setChildIndex(DisplayObject& child, int index) {
    if (const int present = getChildIndex(child); present >= 0) {
        noteDrawnChange();
        Ref<DisplayObject> moved = std::move(children_[present]);
        addMoving(-movingIn(*moved));
        children_.erase(children_.begin() + present);
        insert(std::move(moved), index);
    }
}

Ref<DisplayObject> Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this) {
        return nullptr;
    }
    const CallScope scope;
    Ref<DisplayObject> removed = child.shared_from_this();
    releaseLater(removed);
    announceRemoved(child);
    // A handler may already have taken the child away; unlinking again would subtract its moving
    // clips twice.
    if (child.parent_ == this) {
        noteDrawnChange();
        addMoving(-movingIn(child));
        std::erase(children_, removed);
        child.parent_ = nullptr;
    }
    return removed;
}

void Sprite::removeChildren() {
    const CallScope scope;
    for (const Ref<DisplayObject>& child : childrenNow(*this)) {
        removeChild(*child);
    }
}

void Sprite::welcome(const std::vector<Ref<DisplayObject>>& newcomers) const {
    // Off the stage nothing is told yet: the whole branch is announced when an ancestor of it gets
    // there.
    if (!announced_) {
        return;
    }
    for (const Ref<DisplayObject>& newcomer : newcomers) {
        announceAdded(*newcomer);
    }
    // A second pass, so that every newcomer has been announced before the first script runs.
    for (const Ref<DisplayObject>& newcomer : newcomers) {
        runFirstScripts(*newcomer);
    }
}

void Sprite::announceAdded(DisplayObject& object) {
    if (object.announced_ || object.parent_ == nullptr || !object.parent_->announced_) {
        return;
    }
    // Set before the event, so that children added by its handler are announced at once, and the
    // walk below then skips them.
    object.announced_ = true;
    if (object.hasEventListener(Event::ADDED_TO_STAGE)) {
        object.dispatchEvent(Event::ADDED_TO_STAGE);
    }
    for (const Ref<DisplayObject>& child : childrenNow(object)) {
        announceAdded(*child);
    }
}

void Sprite::announceRemoved(DisplayObject& object) {
    if (!object.announced_) {
        return;
    }
    // Cleared before the event, so that a handler removing the same object again does not send it
    // twice.
    object.announced_ = false;
    if (object.hasEventListener(Event::REMOVED_FROM_STAGE)) {
        object.dispatchEvent(Event::REMOVED_FROM_STAGE);
    }
    for (const Ref<DisplayObject>& child : childrenNow(object)) {
        announceRemoved(*child);
    }
}

void Sprite::runFirstScripts(DisplayObject& object) {
    for (const Ref<DisplayObject>& child : childrenNow(object)) {
        runFirstScripts(*child);
    }
    // Inner scripts have run by now and may have taken this object off the stage, in which case
    // its own is skipped.
    if (object.announced_ && object.asSprite() != nullptr) {
        object.asSprite()->runFirstScript();
    }
}

void Sprite::setMouseChildren(bool enabled) {
    if (enabled != mouseChildren_) {
        ++pointerChanges_;
    }
    mouseChildren_ = enabled;
}

void Sprite::setTakesPointer(bool takes) {
    setMouseEnabled(takes);
    setMouseChildren(takes);
}

Rect Sprite::boundsUnder(const Matrix& matrix) const {
    Rect all = matrix.apply(Rect{});
    for (const Ref<DisplayObject>& child : children_) {
        Rect box = child->isMask() ? Rect{} : child->boundsUnder(matrix * child->matrix());
        // Only a mask with this same parent clips the box, since `matrix` maps this sprite's
        // coordinates; a mask held elsewhere is left out of account.
        if (const DisplayObject* mask = child->mask(); mask != nullptr && mask->parent_ == this) {
            box = box.intersection(mask->boundsUnder(matrix * mask->matrix()));
        }
        if (!box.empty()) {
            all = all.united(box);
        }
    }
    return all;
}

bool Sprite::covers(Point local) const {
    return std::ranges::any_of(children_, [&](const Ref<DisplayObject>& child) {
        const std::optional<Point> within = pointWithin(*child, local);
        // The mask is tested last and in stage coordinates, so unmasked children cost no
        // conversion.
        return within && child->covers(*within) &&
               (child->mask() == nullptr || !maskedOut(*child, localToGlobal(local)));
    });
}

DisplayObject* Sprite::pointerTarget(Point local, Point stagePoint) {
    // Here the children only lend their shape: whichever is hit, the answer is this sprite.
    if (!mouseChildren_) {
        return mouseEnabled() && covers(local) ? this : nullptr;
    }
    // The topmost child first.
    for (std::size_t index = children_.size(); index-- > 0;) {
        const Ref<DisplayObject>& child = children_[index];
        const std::optional<Point> within = pointWithin(*child, local);
        if (within && !maskedOut(*child, stagePoint)) {
            // A child that yields no target lets the pointer through to the siblings below it.
            if (DisplayObject* target = child->pointerTarget(*within, stagePoint)) {
                return target;
            }
        }
    }
    return nullptr;
}

} // namespace pawkeep
