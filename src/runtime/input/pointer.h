#pragma once

#include "runtime/display/stage.h"

#include <cstdint>
#include <functional>

namespace pawkeep {

/// The one pointer: finds what lies under it, sends the mouse events, and moves what is dragged.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    Point position() const { return position_; }
    bool isDown() const { return down_; }
    /// How many presses there have been: tells one touch from the next.
    std::uint64_t presses() const { return presses_; }
    /// What would take a press there.
    DisplayObject& targetAt(Point stagePoint) const;

    void move(Point stagePoint);
    void press(Point stagePoint);
    void release(Point stagePoint);
    /// Ends a press without a click: the release will never come.
    void cancel();
    /// Sends over and out for things that have moved under a resting pointer. Where nothing has
    /// changed since it last looked, it does not look again.
    void refresh();

    /// Where a dragged object may stand, from where the pointer would put it within the limits;
    /// both in its parent's coordinates.
    using DragRule = std::function<Point(Point)>;

    void startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> limits,
                   DragRule rule = {});
    void stopDrag() { drag_ = {}; }
    DisplayObject* dragged() const;

    /// Hides the system's pointer until `show` is called or the owner ends. With a follower, the
    /// thing that hangs on the pointer in its place, only while that is seen at the pointer: over
    /// a dialog or a button laid over the follower's clip, away from a dragged follower held back
    /// within its limits, or once the follower is gone, the pointer shows.
    void hide(const Owner* owner, DisplayObject* follower = nullptr);
    void show() { hidden_ = {}; }
    Cursor cursor() const;

private:
    struct Drag {
        Handle<DisplayObject> object;
        Point offset;
        std::optional<Rect> limits;
        DragRule rule;
    };

    Ref<DisplayObject> goTo(Point stagePoint);
    void hover(const Ref<DisplayObject>& target);
    void moveDragged();
    /// Whether the follower is seen, with nothing laid over it under the pointer.
    bool followerOnTop() const;
    /// What would take a press where the pointer is, found again only once the display list
    /// has changed or the pointer has moved since it was last found.
    DisplayObject& underPointer() const;

    /// The display list's counts of changes when the pointer last looked at what it is over.
    struct LookedAt {
        std::uint64_t drawn = 0;
        std::uint64_t pointer = 0;
        bool operator==(const LookedAt&) const = default;
    };
    struct Under {
        Handle<DisplayObject> target;
        Point position;
        LookedAt lookedAt;
    };

    Stage& stage_;
    std::optional<LookedAt> lookedAt_;
    Point position_{Stage::kWidth / 2.0, Stage::kHeight / 2.0};
    bool seen_ = false;
    bool down_ = false;
    std::uint64_t presses_ = 0;
    /// The object under the pointer, and those around it.
    std::vector<Handle<DisplayObject>> hovered_;
    Handle<DisplayObject> pressed_;
    Drag drag_;
    Lease hidden_;
    bool hasFollower_ = false;
    Handle<DisplayObject> follower_;
    mutable std::optional<Under> under_;
};

} // namespace pawkeep
