#pragma once

#include "graphics/color.h"
#include "graphics/drawable.h"
#include "graphics/filter.h"
#include "graphics/geometry.h"
#include "runtime/display/pose.h"
#include "runtime/events/event_dispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pawkeep {

class Sprite;
class Stage;

/// Owns a display object. Parents hold these; anything else should hold a `Handle`.
template <class T>
using Ref = std::shared_ptr<T>;

/// Makes a display object. They must all be made this way.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

/// Anything that can stand on the stage.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// How many display objects exist, on the stage or off it.
    static std::size_t alive() { return LiveCount<DisplayObject>::alive(); }
    /// Counts every change to any display object, on the stage or off it, that can change what is
    /// drawn: while it stands still, so does the picture.
    static std::uint64_t drawnChanges() { return drawnChanges_; }
    /// Changes with each change in it or anywhere inside it that can change what is drawn, and
    /// with each frame that a clip in it enters: while it stands still, what it draws from the
    /// same place does too. No two objects have had the same.
    std::uint64_t changesInside() const { return changesInside_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Sprite* parent() const { return parent_; }
    /// Null while it is not on the stage.
    Stage* stage() const;
    /// The nearest object around it that is a T, or null.
    template <class T>
    T* ancestor() const {
        DisplayObject* outer = parentObject();
        T* found = dynamic_cast<T*>(outer);
        return found != nullptr || outer == nullptr ? found : outer->ancestor<T>();
    }
    /// Does nothing without a parent.
    void removeFromParent();

    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    Point position() const { return {pose_.x, pose_.y}; }
    double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    /// Degrees, clockwise.
    double rotation() const { return pose_.rotation; }
    double alpha() const { return pose_.alpha; }
    const Pose& pose() const { return pose_; }

    /// A property that is set is no longer driven by the timeline. What is not finite is ignored.
    void set(Pose::Property property, double value);
    void setX(double x) { set(&Pose::x, x); }
    void setY(double y) { set(&Pose::y, y); }
    void setPosition(Point position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setScaleX(double scale) { set(&Pose::scaleX, scale); }
    void setScaleY(double scale) { set(&Pose::scaleY, scale); }
    void setScale(double scale);
    void setRotation(double degrees) { set(&Pose::rotation, degrees); }
    /// Kept as given; drawn as if clamped to 0..1.
    void setAlpha(double alpha) { set(&Pose::alpha, alpha); }

    /// The timeline's way in: sets only the properties that code has not set.
    void drive(const Pose& pose);
    /// The point of its own about which it turns and scales.
    void setPivot(Point pivot);
    /// Moves its drawing before the pose applies.
    void setArtMatrix(const Matrix& matrix);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// Multiplies its colours; white changes nothing.
    const Color& tint() const { return tint_; }
    void setTint(const Color& tint);
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters);

    /// It shows, and takes the pointer, only where the mask is drawn. The mask itself is not shown.
    DisplayObject* mask() const { return mask_.get(); }
    void setMask(DisplayObject* mask);
    bool isMask() const { return maskUsers_ > 0; }

    /// Whether it can be a pointer event's target. If not, the pointer passes through it.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled);
    /// Counts every change to what may take the pointer that is not a drawn change: while both
    /// counts stand still, a resting pointer is over what it was over.
    static std::uint64_t pointerChanges() { return pointerChanges_; }
    /// Shows the hand cursor over it.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool button) { buttonMode_ = button; }

    /// From its own coordinates to its parent's, and to the stage's.
    const Matrix& matrix() const;
    Matrix stageMatrix() const;
    Point localToGlobal(Point local) const { return stageMatrix().apply(local); }
    Point globalToLocal(Point stagePoint) const;
    /// The pointer's position in its own coordinates.
    Point mouse() const;

    /// The box around it, hidden parts included, after `matrix` has moved its own coordinates.
    virtual Rect boundsUnder(const Matrix& matrix) const;
    Rect localBounds() const { return boundsUnder({}); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    Rect getBounds(const DisplayObject& space) const;

    /// In its parent's coordinates. Setting them scales it.
    double width() const { return boundsUnder(matrix()).width; }
    double height() const { return boundsUnder(matrix()).height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Whether the two boxes on the stage overlap.
    bool hitTestObject(const DisplayObject& other) const;
    /// By the drawn shape, or else by the box. Its own opacity and visibility do not matter.
    bool hitTestPoint(Point stagePoint, bool byShape) const;
    /// Whether it is drawn at this point of its own coordinates.
    virtual bool covers(Point local) const;
    /// The topmost object, itself or inside it, that takes the pointer at this point of its own.
    virtual DisplayObject* pointerTarget(Point local, Point stagePoint);

    /// Follows the pointer, with its origin on it or else from where it stands, until it is
    /// stopped or leaves the stage or another drag starts. `limits` are in the parent's
    /// coordinates.
    void startDrag(bool lockCenter = false, std::optional<Rect> limits = std::nullopt);
    /// Ends the drag, whichever object it moves.
    static void stopDrag();

    /// What it draws itself; null for a container.
    virtual const DrawablePtr& drawable() const;
    virtual Sprite* asSprite() { return nullptr; }
    virtual const Sprite* asSprite() const { return nullptr; }

protected:
    std::vector<std::shared_ptr<EventDispatcher>> eventPath() override;
    void listenerAdded(std::string_view type) override;
    /// To be called by whatever changes what it draws.
    void noteDrawnChange() {
        ++drawnChanges_;
        noteChangeInside();
    }
    /// Marks it and all that hold it as changed inside, without counting a drawn change.
    void noteChangeInside();

private:
    friend class Sprite;
    friend class Stage;

    DisplayObject* parentObject() const;

    std::string name_;
    Sprite* parent_ = nullptr;
    Pose pose_;
    unsigned setByCode_ = 0;
    Point pivot_;
    Matrix artMatrix_;
    mutable std::optional<Matrix> matrix_;
    Color tint_ = Color::white();
    std::vector<Filter> filters_;
    Handle<DisplayObject> mask_;
    int maskUsers_ = 0;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool buttonMode_ = false;
    /// It has heard that it was added to the stage, and not yet that it was removed.
    bool announced_ = false;
    bool hearsFrames_ = false;
    std::uint64_t changesInside_ = ++lastChangeInside_;
    [[no_unique_address]] LiveCount<DisplayObject> counted_;
    /// Display objects live on the one thread that runs the game.
    inline static std::uint64_t drawnChanges_ = 0;
    inline static std::uint64_t lastChangeInside_ = 0;
    inline static std::uint64_t pointerChanges_ = 0;
};

} // namespace pawkeep
