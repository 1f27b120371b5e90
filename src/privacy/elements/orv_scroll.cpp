/*
 * Runs a year picker that starts at the adult age and moves one year per step. Pointer events only
 * set press_; onFrame() turns a drag or a held button into movement_ and calls step() when enough
 * has gathered. step() changes the year and draw() rewrites the three text lines. The wheel is
 * built when it first reaches the stage, and earlier calls to setAgeAdult() do nothing.
 */
#include "privacy/elements/orv_scroll.h"

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"

#include <chrono>
#include <cmath>

namespace pawkeep {
namespace {

constexpr int kAdultAge = 18;

} // namespace

int latestYear() {
    const auto today = std::chrono::floor<std::chrono::days>(runtime().system().now());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

OrvScroll::OrvScroll(CommandRunner& runner) : OrvEf(runner) {
    // setUp() needs the stage for its release listener, so it can't run in the constructor.
    addEventListener(Event::ADDED_TO_STAGE, this, &OrvScroll::setUp);
}

void OrvScroll::setUp() {
    // Being added to the stage again must not build a second wheel or double the listeners.
    if (art() != nullptr) {
        return;
    }
    addArt("McScroll", "wheel");
    addEventListener(Event::ENTER_FRAME, this, &OrvScroll::onFrame);
    addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        // A press on a button can arrive here as well; the idle check keeps it from turning into a
        // drag.
        if (press_ == Press::idle) {
            press_ = Press::dragging;
            movement_ = 0;
            anchor_ = pointerY();
        }
    });
    // Listening on the stage also ends the press when the finger lifts outside the wheel.
    stage()->addEventListener(MouseEvent::MOUSE_UP, this, [this] { press_ = Press::idle; });
    art()->child("btnUp").addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        movement_ = 0;
        press_ = Press::buttonUp;
        step(-1);
    });
    art()->child("btnDown").addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        movement_ = 0;
        press_ = Press::buttonDown;
        step(1);
    });
    latest_ = latestYear();
    year_ = latest_ - kAdultAge;
    draw(true);
}

double OrvScroll::pointerY() const {
    return runtime().pointer().position().y;
}

void OrvScroll::step(int direction) {
    // The first move upwards only brings the shown starting year into the middle.
    if (!moved_ && direction < 0) {
        direction = 0;
    }
    moved_ = true;
    // The cap at the latest year keeps userAge() from going below zero.
    year_ = std::min(year_ + direction, latest_);
    draw(false);
}

void OrvScroll::onFrame() {
    switch (press_) {
    case Press::idle:
        return;
    case Press::dragging:
        // The anchor stays put between steps, so the distance is added again each frame and a
        // longer drag steps faster. A finger held 5 above it gathers 5, 10, 15, 20, 25 and steps
        // on the fifth frame.
        movement_ += anchor_ - pointerY();
        break;
    case Press::buttonUp:
        // At 3 a frame the sum passes 21 on the eighth frame, at 24, so a held button repeats
        // every eight frames after its immediate first step.
        movement_ += kButtonSpeed;
        break;
    case Press::buttonDown:
        movement_ -= kButtonSpeed;
        break;
    }
    if (std::abs(movement_) > kStepMovement) {
        const int direction = movement_ > 0 ? -1 : 1;
        movement_ = 0;
        anchor_ = pointerY();
        step(direction);
    }
}

void OrvScroll::draw(bool firstView) {
    // A year after the latest is left blank, but its line break stays, so the other years keep
    // their places.
    const auto line = [this](int year) { return year > latest_ ? "" : std::to_string(year); };
    const std::string text =
        firstView ? line(year_) + "\n---\n" + line(year_ + 1) + "\n"
                  : line(year_ - 1) + "\n" + line(year_) + "\n" + line(year_ + 1) + "\n";
    art()->child<TextField>("txt").setText(text);
}

void OrvScroll::setAgeAdult(int years) {
    if (art() == nullptr) {
        return;
    }
    year_ = latest_ - years;
    draw(true);
}

ConsentValue OrvScroll::get(std::string_view member) {
    if (member == "userAge") {
        return userAge();
    }
    if (member == "yearUser") {
        return year_;
    }
    if (member == "yearMoved") {
        return moved_;
    }
    return OrvEf::get(member);
}

void OrvScroll::set(std::string_view member, const ConsentValue& value) {
    if (member == "ageAdult") {
        setAgeAdult(wholeOrFail(value, member));
    } else {
        OrvEf::set(member, value);
    }
}

void OrvScroll::dispose() {
    if (Stage* onStage = stage()) {
        // This listener is held by the stage, so removing the element's own listeners below
        // doesn't reach it.
        onStage->removeEventListeners(MouseEvent::MOUSE_UP, this);
    }
    removeEventListeners(this);
    OrvEf::dispose();
}

} // namespace pawkeep
