#pragma once

#include "runtime/display/movie_clip.h"
#include "webgame/game_step.h"

namespace pawkeep {

struct InteractionInputType {
    static constexpr const char* MOUSE = "mouse";
    static constexpr const char* KEYBOARD = "keyboard";
};

struct SliderEventClickTarget {
    static constexpr const char* THUMB = "thumb";
    static constexpr const char* TRACK = "track";
};

struct SliderDirection {
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";
};

class SliderEvent : public Event {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* THUMB_DRAG = "thumbDrag";
    static constexpr const char* THUMB_PRESS = "thumbPress";
    static constexpr const char* THUMB_RELEASE = "thumbRelease";

    SliderEvent(std::string type, double newValue, std::string target,
                std::string trigger = InteractionInputType::MOUSE, int key = 0)
        : Event(std::move(type)), value(newValue), clickTarget(std::move(target)),
          triggerEvent(std::move(trigger)), keyCode(key) {}

    std::string toString() const;

    const double value;
    const std::string clickTarget;
    const std::string triggerEvent;
    const int keyCode;
};

/// A horizontal slider made of `track`, `thumb` and, if it has one, the fill bar `index`. The
/// player's changes send `SliderEvent`s; the setters send none. Once off the stage it stays inert.
class Slider : public MovieClip, public IDispose {
public:
    explicit Slider(const ClipArt& art);

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    double snapInterval() const { return snapInterval_; }

    void setMinimum(double minimum);
    void setMaximum(double maximum);
    /// Snaps it, and keeps it within the bounds.
    void setValue(double value);
    /// 0 and 1 both mean whole numbers.
    void setSnapInterval(double interval) { snapInterval_ = interval; }

    void dispose() override { disown(); }

private:
    void hookUp();
    void pressThumb();
    void dragThumb();
    void releaseThumb();
    void followPointer(const char* clickTarget);
    void placeThumb();

    double minimum_ = 0;
    double maximum_ = 100;
    double value_ = 50;
    double snapInterval_ = 1;
};

} // namespace pawkeep
