/*
 * Keeps one object's pose, mask and place in the display tree, and notes what may change the
 * picture. Code and the timeline write the same pose; matrix() turns it into a cached transform,
 * and stageMatrix() chains these through the parents for bounds, hit tests and pointer positions.
 * Whatever alters the pose, pivot or art matrix must note a drawn change and reset matrix_, or
 * stale results stay in use.
 */
#include "runtime/display/display_object.h"

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {

DisplayObject::DisplayObject() = default;

// Only the count of the mask's users needs mending: the handle ends with this object.
DisplayObject::~DisplayObject() {
    // What it masked, or was masked by, is drawn otherwise now. Those it masked are not known
    // here: what holds a masked object is never drawn again without being looked at.
    if (DisplayObject* mask = mask_.get()) {
        --mask->maskUsers_;
        mask->noteDrawnChange();
    }
    if (maskUsers_ > 0) {
        noteDrawnChange();
    }
}

// One fresh number goes to this object and all that hold it: with the counter at 41, a picture,
// its clip and the stage all become 42. The counter only grows, so an older stamp never comes
// back.
void DisplayObject::noteChangeInside() {
    const std::uint64_t change = ++lastChangeInside_;
    for (DisplayObject* object = this; object != nullptr; object = object->parent_) {
        object->changesInside_ = change;
    }
}

DisplayObject* DisplayObject::parentObject() const {
    return parent_;
}

Stage* DisplayObject::stage() const {
    auto* outermost = const_cast<DisplayObject*>(this);
    while (outermost->parent_ != nullptr) {
        outermost = outermost->parent_;
    }
    return dynamic_cast<Stage*>(outermost);
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->removeChild(*this);
    }
}

void DisplayObject::set(Pose::Property property, double value) {
    if (std::isfinite(value)) {
        if (pose_.*property != value) {
            noteDrawnChange();
        }
        pose_.*property = value;
        // The bit is the property's place in kPoseProperties, which drive() reads in the same
        // order: place 2 sets the value 4. It is set even when the value stays the same, so
        // setting x to its present value still takes x from the timeline.
        setByCode_ |=
            1U << (std::ranges::find(kPoseProperties, property) - kPoseProperties.begin());
        matrix_.reset();
    }
}

void DisplayObject::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::drive(const Pose& pose) {
    const Pose before = pose_;
    for (unsigned index = 0; index < kPoseProperties.size(); ++index) {
        // The shift binds before the &. With setByCode_ at 5, places 0 and 2 keep what code set
        // and the others follow the timeline.
        if ((setByCode_ & 1U << index) == 0) {
            pose_.*kPoseProperties[index] = pose.*kPoseProperties[index];
        }
    }
    if (pose_ != before) {
        noteDrawnChange();
        matrix_.reset();
    }
}

void DisplayObject::setPivot(Point pivot) {
    noteDrawnChange();
    pivot_ = pivot;
    matrix_.reset();
}

void DisplayObject::setArtMatrix(const Matrix& matrix) {
    noteDrawnChange();
    artMatrix_ = matrix;
    matrix_.reset();
}

void DisplayObject::setVisible(bool visible) {
    if (visible != visible_) {
        noteDrawnChange();
    }
    visible_ = visible;
}

void DisplayObject::setMouseEnabled(bool enabled) {
    if (enabled != mouseEnabled_) {
        ++pointerChanges_;
    }
    mouseEnabled_ = enabled;
}

void DisplayObject::setTint(const Color& tint) {
    if (tint != tint_) {
        noteDrawnChange();
    }
    tint_ = tint;
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    noteDrawnChange();
    filters_ = std::move(filters);
}

void DisplayObject::setMask(DisplayObject* mask) {
    // The timeline may set the same mask again on each frame; leaving here keeps that from
    // counting as a drawn change.
    if (mask == mask_.get()) {
        return;
    }
    noteDrawnChange();
    // A mask is not drawn itself, so what holds it draws otherwise once it is one or no more.
    if (mask_) {
        // Objects can share a mask, so its users are counted: when one of two lets go, isMask()
        // stays true.
        --mask_->maskUsers_;
        mask_->noteDrawnChange();
    }
    mask_ = mask;
    if (mask != nullptr) {
        ++mask->maskUsers_;
        mask->noteDrawnChange();
    }
}

const Matrix& DisplayObject::matrix() const {
    if (!matrix_) {
        const double cos = std::cos(toRadians(pose_.rotation));
        const double sin = std::sin(toRadians(pose_.rotation));
        const Matrix posed{cos * pose_.scaleX, sin * pose_.scaleX, -sin * pose_.scaleY,
                           cos * pose_.scaleY, pose_.x + pivot_.x, pose_.y + pivot_.y};
        // Applied from right to left: art matrix, pivot to the origin, scale and turn, then out to
        // position plus pivot. The pivot thus stays put under any scale: with pivot x 10, x 100,
        // scaleX 2 and neither art matrix nor rotation, a local 10 lands on 110 and a local 15 on
        // 120.
        matrix_ = posed * Matrix::translation(-pivot_.x, -pivot_.y) * artMatrix_;
    }
    return *matrix_;
}

// The parent's matrix stands on the left, so the object's own applies first. Off the stage, the
// chain simply ends at the outermost ancestor.
Matrix DisplayObject::stageMatrix() const {
    return parent_ != nullptr ? parent_->stageMatrix() * matrix() : matrix();
}

Point DisplayObject::globalToLocal(Point stagePoint) const {
    const std::optional<Matrix> back = stageMatrix().inverse();
    return back ? back->apply(stagePoint) : Point{};
}

Point DisplayObject::mouse() const {
    return globalToLocal(runtime().pointer().position());
}

Rect DisplayObject::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(drawable() ? drawable()->bounds() : Rect{});
}

Rect DisplayObject::getBounds(const DisplayObject& space) const {
    const std::optional<Matrix> toSpace = space.stageMatrix().inverse();
    return toSpace ? boundsUnder(*toSpace * stageMatrix()) : Rect{};
}

void DisplayObject::setWidth(double width) {
    // Measured before the pose, so the present scale does not matter: art 50 wide that is set to
    // 100 gets scaleX 2. Where there is no width, the division gives infinity or NaN, which set()
    // ignores.
    setScaleX(width / boundsUnder(artMatrix_).width);
}

void DisplayObject::setHeight(double height) {
    setScaleY(height / boundsUnder(artMatrix_).height);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return stageBounds().intersects(other.stageBounds());
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool byShape) const {
    if (!byShape) {
        return stageBounds().contains(stagePoint);
    }
    const std::optional<Matrix> back = stageMatrix().inverse();
    return back && covers(back->apply(stagePoint));
}

bool DisplayObject::covers(Point local) const {
    const DrawablePtr& art = drawable();
    return art && art->bounds().contains(local) && art->covers(local);
}

DisplayObject* DisplayObject::pointerTarget(Point local, Point /*stagePoint*/) {
    // A plain picture is a piece of the clip that holds it.
    const bool takes = mouseEnabled_ && parent_ != nullptr && parent_->mouseEnabled();
    return takes && covers(local) ? parent_ : nullptr;
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> limits) {
    runtime().pointer().startDrag(*this, lockCenter, limits);
}

void DisplayObject::stopDrag() {
    runtime().pointer().stopDrag();
}

const DrawablePtr& DisplayObject::drawable() const {
    static const DrawablePtr none;
    return none;
}

std::vector<std::shared_ptr<EventDispatcher>> DisplayObject::eventPath() {
    // Runs from the object outward. The shared pointers keep each one alive while the path is
    // held, even if a handler removes it.
    std::vector<std::shared_ptr<EventDispatcher>> path;
    for (DisplayObject* object = this; object != nullptr; object = object->parent_) {
        // An object that is still being constructed has no owner yet, and no parent either.
        if (auto kept = object->weak_from_this().lock()) {
            path.push_back(std::move(kept));
        }
    }
    return path;
}

void DisplayObject::listenerAdded(std::string_view type) {
    if (type == Event::ENTER_FRAME && !hearsFrames_) {
        runtime().stage().addFrameListener(*this);
    }
}

} // namespace pawkeep
