#pragma once

#include "runtime/callback.h"
#include "runtime/display/display_object.h"
#include "runtime/motion/ease.h"

namespace pawkeep {

/// Where a tween takes its object. What is unset stays as it is.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    /// Both scales at once.
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    /// The control point of a bezier path to (x, y).
    std::optional<Point> bend;
    Ease ease = ease::quadOut;
    /// Seconds before it starts, from wherever the object is then.
    double delay = 0;
    /// Lets the object's other tweens run on.
    bool alongside = false;
    Callback onComplete;
};

/// Starts a tween in place of the object's running ones, which never complete. It ends early, and
/// without completing, with its owner or its object.
void tweenTo(const Owner* owner, DisplayObject& object, double seconds, Tween tween);
void killTweensOf(const DisplayObject& object);
bool isTweening(const DisplayObject& object);

/// All running tweens. Times are the game's, in milliseconds.
class Tweens {
public:
    void start(const Owner& owner, DisplayObject& object, double now, double seconds, Tween tween);
    void kill(const DisplayObject& object);
    bool moves(const DisplayObject& object) const;
    std::size_t running() const;

    /// Poses the objects for a moment between two frames.
    void show(double time);
    /// Poses them for a frame, and completes the tweens that are over.
    void advanceTo(double time);

private:
    struct Running;
    std::vector<std::shared_ptr<Running>> running_;
};

} // namespace pawkeep
