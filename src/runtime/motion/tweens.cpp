/*
 * Keeps a list of running tweens and poses their objects for a given time. A tween is alive while
 * its lease and its object are; killing or completing one only clears its lease, and advanceTo
 * erases the dead ones at its end. The free functions pass the runtime's tweens and the
 * scheduler's clock to the class.
 */
#include "runtime/motion/tweens.h"

#include "runtime/runtime.h"
#include "runtime/time/scheduler.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
// In milliseconds: an end of 1000 counts as reached at 999.9995, so rounding does not cost another
// frame.
constexpr double kRoundingSlack = 1e-3;

} // namespace

struct Tweens::Running {
    Lease lease;
    Handle<DisplayObject> object;
    Tween tween;
    double start = 0;
    double end = 0;
    std::optional<Pose> from;

    bool alive() const { return lease.alive() && object; }
    bool overAt(double time) const { return time >= end - kRoundingSlack; }

    void show(double time) {
        if (!alive() || (time < start && !overAt(time))) {
            return;
        }
        // Taken at the first showing after the delay, so it includes whatever moved the object in
        // the meantime.
        if (!from) {
            from = object->pose();
        }
        // Going straight to 1 at the end lands on the goal whatever the ease returns, and avoids
        // dividing by zero when the tween lasts 0 seconds.
        const double share = overAt(time) ? 1 : tween.ease((time - start) / (end - start));
        move(&Pose::x, tween.x, share, tween.bend ? &tween.bend->x : nullptr);
        move(&Pose::y, tween.y, share, tween.bend ? &tween.bend->y : nullptr);
        // A goal for one axis wins over the shared scale.
        move(&Pose::scaleX, tween.scaleX ? tween.scaleX : tween.scale, share);
        move(&Pose::scaleY, tween.scaleY ? tween.scaleY : tween.scale, share);
        move(&Pose::rotation, tween.rotation, share);
        move(&Pose::alpha, tween.alpha, share);
    }

    void move(Pose::Property property, std::optional<double> goal, double share,
              const double* bend = nullptr) const {
        if (!goal || !from) {
            return;
        }
        const double first = *from.*property;
        // With a bend, this is a quadratic curve: from 0 by 100 to 100, a share of 0.5 gives 75.
        object->set(property, bend == nullptr ? std::lerp(first, *goal, share)
                                              : std::lerp(std::lerp(first, *bend, share),
                                                          std::lerp(*bend, *goal, share), share));
    }
};

void Tweens::start(const Owner& owner, DisplayObject& object, double now, double seconds,
                   Tween tween) {
    // Must come before the new tween is added, or it would be killed too.
    if (!tween.alongside) {
        kill(object);
    }
    const double start = now + tween.delay * kMillisecondsPerSecond;
    running_.push_back(std::make_shared<Running>(Running{
        owner.lease(), object, std::move(tween), start, start + seconds * kMillisecondsPerSecond}));
}

void Tweens::kill(const DisplayObject& object) {
    for (const auto& each : running_) {
        if (each->object.get() == &object) {
            each->lease = {};
        }
    }
}

bool Tweens::moves(const DisplayObject& object) const {
    return std::ranges::any_of(
        running_, [&](const auto& each) { return each->alive() && each->object.get() == &object; });
}

std::size_t Tweens::running() const {
    return std::ranges::count_if(running_, &Running::alive);
}

void Tweens::show(double time) {
    for (const auto& each : running_) {
        each->show(time);
    }
}

void Tweens::advanceTo(double time) {
    show(time);
    // A callback may start tweens and so grow the list; the copy keeps this loop valid. A tween
    // that an earlier callback killed is skipped by the check below.
    const std::vector<std::shared_ptr<Running>> present = running_;
    for (const auto& each : present) {
        if (each->alive() && each->overAt(time)) {
            // Cleared before the callback, so that isTweening no longer counts this tween there.
            each->lease = {};
            if (each->tween.onComplete) {
                runCallback(each->tween.onComplete);
            }
        }
    }
    std::erase_if(running_, [](const auto& each) { return !each->alive(); });
}

void tweenTo(const Owner* owner, DisplayObject& object, double seconds, Tween tween) {
    runtime().tweens().start(*owner, object, runtime().scheduler().now(), seconds,
                             std::move(tween));
}

void killTweensOf(const DisplayObject& object) {
    runtime().tweens().kill(object);
}

bool isTweening(const DisplayObject& object) {
    return runtime().tweens().moves(object);
}

} // namespace pawkeep
