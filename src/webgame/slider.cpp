/*
 * Keeps a value within its bounds and on its interval, and draws it as the thumb's place and the
 * fill's width. Every pointer change goes through `followPointer`, which turns the pointer's x on
 * the track into a value, and every new value ends in `placeThumb`. Listeners for a drag sit on
 * the stage from press to release, so the pointer may leave the thumb.
 */
#include "webgame/slider.h"

#include "runtime/display/stage.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pawkeep {
namespace {

// Halves go up for negative values too: -2.5 gives -2, where `std::round` gives -3.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// 10 to the power of the number of decimals with which the interval is written.
double decimalScale(double interval) {
    // Ends the search for an interval such as 1/3, which no number of decimals gives exactly.
    constexpr double kFinest = 1e12;
    double scale = 1;
    // For 0.25, scale 1 gives 0, 10 gives 0.3 and 100 gives 0.25, so the result is 100.
    while (scale < kFinest && std::round(interval * scale) / scale != interval) {
        scale *= 10;
    }
    return scale;
}

double snapped(double value, double interval) {
    if (interval == 0) {
        return roundHalfUp(value);
    }
    // Counts in whole units of the last decimal. With interval 0.25, 0.38 becomes 38 of step 25,
    // rounds to 2 steps and gives 50 / 100 = 0.5.
    const double scale = decimalScale(interval);
    const double step = std::round(interval * scale);
    return roundHalfUp(roundHalfUp(value * scale) / step) * step / scale;
}

} // namespace

std::string SliderEvent::toString() const {
    std::ostringstream text;
    text << "[SliderEvent type=\"" << type() << "\" value=" << value
         << " bubbles=false cancelable=false keyCode=" << keyCode << " triggerEvent=\""
         << triggerEvent << "\" clickTarget=\"" << clickTarget << "\"]";
    return text.str();
}

Slider::Slider(const ClipArt& art) : MovieClip(art) {
    addEventListener(Event::ADDED_TO_STAGE, this, &Slider::hookUp);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Slider::dispose);
    placeThumb();
}

void Slider::setMinimum(double minimum) {
    minimum_ = minimum;
    value_ = std::max(value_, minimum);
    placeThumb();
}

void Slider::setMaximum(double maximum) {
    maximum_ = maximum;
    value_ = std::min(value_, maximum);
    placeThumb();
}

void Slider::setValue(double value) {
    // Bounds come after snapping, so a bound off the grid can be reached: with interval 3 and
    // maximum 10, 11 snaps to 12 and ends at 10.
    value_ = std::max(minimum_, std::min(maximum_, snapped(value, snapInterval_)));
    placeThumb();
}

void Slider::hookUp() {
    child("track").setButtonMode(true);
    child("thumb").setButtonMode(true);
    child("thumb").addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::pressThumb);
    child("track").addEventListener(MouseEvent::CLICK, this,
                                    [this] { followPointer(SliderEventClickTarget::TRACK); });
}

void Slider::pressThumb() {
    stage()->addEventListener(MouseEvent::MOUSE_MOVE, this, &Slider::dragThumb);
    stage()->addEventListener(MouseEvent::MOUSE_UP, this, &Slider::releaseThumb);
}

void Slider::dragThumb() {
    followPointer(SliderEventClickTarget::THUMB);
    dispatchEvent(SliderEvent(SliderEvent::THUMB_DRAG, value_, SliderEventClickTarget::THUMB));
}

void Slider::releaseThumb() {
    stage()->removeEventListeners(this);
    // `CHANGE` is sent here even if the drag left the value as it was.
    for (const char* type : {SliderEvent::THUMB_RELEASE, SliderEvent::CHANGE}) {
        dispatchEvent(SliderEvent(type, value_, SliderEventClickTarget::THUMB));
    }
}

void Slider::followPointer(const char* clickTarget) {
    const MovieClip& track = child("track");
    const double before = value_;
    setValue(track.mouse().x / track.width() * (maximum_ - minimum_) + minimum_);
    if (value_ != before) {
        dispatchEvent(SliderEvent(SliderEvent::CHANGE, value_, clickTarget));
    }
}

void Slider::placeThumb() {
    // An empty range puts the thumb at the start instead of dividing by zero.
    const double share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    child("thumb").setX(child("track").width() * share);
    if (MovieClip* fill = find("index")) {
        fill->setScaleX(share);
    }
}

} // namespace pawkeep
