/*
 * Implements three elements that ask something of the user: a year wheel, an age keypad and a sum
 * with a choice of answers. Each draws its clip, turns presses into a small state and lets scripts
 * read that state as members, passing unknown names on to OrvEf. The wheel and the keypad build
 * themselves on reaching the stage, while the sum is ready from its constructor. Dragging and held
 * buttons on the wheel work through the frame event; the other two act on presses alone.
 */
#include "privacy/elements/orv_gates.h"

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"

#include <chrono>
#include <cmath>

namespace pawkeep {
namespace {

constexpr int kAdultAge = 18;
constexpr int kOneTapButtons = 20;
constexpr int kDigitButtons = 10;
constexpr int kLowestAge = 1;
constexpr int kHighestAge = 99;
constexpr std::uint32_t kEntryGrey = 0xCBCBCB;
constexpr std::uint32_t kEntryRed = 0xFF0000;

std::optional<int> wholeOf(const ConsentValue& value) {
    const double number = numberOf(value);
    if (!std::isfinite(number)) {
        return std::nullopt;
    }
    return wholePartOf(number);
}

int wholeOrFail(const ConsentValue& value, std::string_view member) {
    if (const std::optional<int> number = wholeOf(value)) {
        return *number;
    }
    throw script::Failure(std::string(member) + " takes a number");
}

void setColor(TextField& field, std::uint32_t color) {
    field.setTextFormat({.color = color});
}

} // namespace

int latestYear() {
    const auto today = std::chrono::floor<std::chrono::days>(runtime().system().now());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

OrvScroll::OrvScroll(CommandRunner& runner) : OrvEf(runner) {
    addEventListener(Event::ADDED_TO_STAGE, this, &OrvScroll::setUp);
}

void OrvScroll::setUp() {
    // Reaching the stage again must not add a second wheel or register the listeners twice.
    if (clip_) {
        return;
    }
    clip_ = makeClip("McScroll");
    clip_->setName("wheel");
    addChild(clip_);
    addEventListener(Event::ENTER_FRAME, this, &OrvScroll::onFrame);
    addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        // A press on one of the buttons reaches this listener too; by then the button has set its
        // own state, and the idle check keeps it from becoming a drag.
        if (press_ == Press::idle) {
            press_ = Press::dragging;
            movement_ = 0;
            anchor_ = pointerY();
        }
    });
    // The release is heard on the stage, since the finger may have left the element by then.
    stage()->addEventListener(MouseEvent::MOUSE_UP, this, [this] { press_ = Press::idle; });
    clip_->child("btnUp").addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        movement_ = 0;
        press_ = Press::buttonUp;
        step(-1);
    });
    clip_->child("btnDown").addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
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
    // With 2025 as the latest year, the first view has 2007 on the top line and 2008 at the
    // bottom. A first step down makes 2008 the middle year, while a first step up keeps 2007 and
    // only redraws. The latest year is the upper limit.
    year_ = std::min(year_ + direction, latest_);
    draw(false);
}

void OrvScroll::onFrame() {
    switch (press_) {
    case Press::idle:
        return;
    case Press::dragging:
        // The anchor stays put between steps, so the distance is added again on each frame of the
        // drag: a finger held 5 above it adds 5 every time. A step moves the anchor to the finger,
        // which must then move on to cause another.
        movement_ += anchor_ - pointerY();
        break;
    case Press::buttonUp:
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
    // Years past the latest give an empty line, so at the latest year the bottom line is blank,
    // while the line breaks keep the others in place.
    const auto line = [this](int year) { return year > latest_ ? "" : std::to_string(year); };
    const std::string text =
        firstView ? line(year_) + "\n---\n" + line(year_ + 1) + "\n"
                  : line(year_ - 1) + "\n" + line(year_) + "\n" + line(year_ + 1) + "\n";
    clip_->child<TextField>("txt").setText(text);
}

void OrvScroll::setAgeAdult(int years) {
    // latest_ is filled in by setUp, so the adult age acts only once the wheel is built. An age of
    // 16 with a latest year of 2025 gives 2009.
    if (!clip_) {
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
    // The stage's listener is not among the element's own, so it needs a removal of its own.
    if (Stage* onStage = stage()) {
        onStage->removeEventListeners(MouseEvent::MOUSE_UP, this);
    }
    removeEventListeners(this);
    if (clip_) {
        removeChild(*clip_);
        clip_.reset();
    }
    OrvEf::dispose();
}

OrvAgeButtons::OrvAgeButtons(CommandRunner& runner, Kind kind) : OrvEf(runner), kind_(kind) {
    addEventListener(Event::ADDED_TO_STAGE, this, &OrvAgeButtons::setUp);
}

void OrvAgeButtons::setUp() {
    if (clip_) {
        return;
    }
    clip_ = makeClip(kind_ == Kind::oneTap ? "McAge20" : "McAge9");
    clip_->setName("keys");
    addChild(clip_);
    const int buttons = kind_ == Kind::oneTap ? kOneTapButtons : kDigitButtons;
    for (int n = buttons - 1; n >= 0; --n) {
        MovieClip* button = clip_->find("b" + std::to_string(n));
        if (button == nullptr) {
            continue;
        }
        // With 20 one-tap buttons b5 is labelled 14 and b1 becomes "18+"; digit buttons carry
        // their own number.
        std::string label = std::to_string(kind_ == Kind::oneTap ? buttons - 1 - n : n);
        if (kind_ == Kind::oneTap && label == "18") {
            label += "+";
        }
        button->child<TextField>("txt").setText(label);
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, label] { pick(label); });
    }
    if (MovieClip* back = clip_->find("bb")) {
        if (TextField* caption = back->find<TextField>("txt")) {
            caption->setText("\u2190");
        }
        back->addEventListener(MouseEvent::MOUSE_DOWN, this, &OrvAgeButtons::backSpace);
    }
    update();
}

void OrvAgeButtons::pick(const std::string& label) {
    // A one-tap press replaces the entry, while digits append until there are two: 1, 7 and 5
    // leave 17.
    if (kind_ == Kind::oneTap) {
        entered_ = label.substr(0, 2);
    } else if (entered_.size() < 2) {
        entered_ += label;
    }
    update();
}

void OrvAgeButtons::backSpace() {
    if (entered_.empty()) {
        return;
    }
    if (kind_ == Kind::oneTap) {
        entered_.clear();
    } else {
        entered_.pop_back();
    }
    update();
}

void OrvAgeButtons::update() {
    // The entry holds at most two digits, so the conversion cannot overflow; an empty one, on
    // which stoi would throw, counts as 0.
    yearUser_ = entered_.empty() ? 0 : std::stoi(entered_);
    TextField& shown = clip_->child<TextField>("txt_age");
    shown.setText(entered_ + (kind_ == Kind::oneTap && entered_ == "18" ? "+" : ""));
    // Put back to grey first, so that the red of a refused entry does not stay on after a
    // correction.
    setColor(shown, kEntryGrey);
    correct_ = 0;
    if (entered_.empty()) {
        return;
    }
    if (yearUser_ < kLowestAge || yearUser_ > kHighestAge) {
        setColor(shown, kEntryRed);
        return;
    }
    correct_ = 1;
}

ConsentValue OrvAgeButtons::get(std::string_view member) {
    if (member == "userAge" || member == "yearUser") {
        return yearUser_;
    }
    if (member == "correctValue") {
        return correct_;
    }
    return OrvEf::get(member);
}

void OrvAgeButtons::set(std::string_view member, const ConsentValue& value) {
    if (member == "ageAdult") {
        ageAdult_ = wholeOrFail(value, member);
    } else {
        OrvEf::set(member, value);
    }
}

void OrvAgeButtons::dispose() {
    if (clip_) {
        removeChild(*clip_);
        clip_.reset();
    }
    OrvEf::dispose();
}

OrvParentsTask::OrvParentsTask(CommandRunner& runner) : OrvEf(runner) {
    clip_ = makeClip("McParentsTask");
    clip_->setName("task");
    addChild(clip_);
    clip_->child<DisplayObject>("txt_wrong").setVisible(false);
    clip_->addEventListener(MouseEvent::MOUSE_DOWN, this, &OrvParentsTask::answer);
    drawTask();
}

int OrvParentsTask::randomBetween(int lowest, int highest) const {
    // The added 1 brings the highest number into the range: for 1 to 9 it asks for a number below
    // 9.
    return lowest + runtime().random().below(highest - lowest + 1);
}

void OrvParentsTask::drawTask() {
    constexpr int kSmallest = 1;
    constexpr int kLargest = 9;
    constexpr int kLeastAnswer = 11;
    constexpr int kMostAnswer = 60;
    constexpr int kMostDifference = 38;
    constexpr int kLargestDecoy = 99;
    TextField& task = clip_->child<TextField>("txt_task");
    TextField& unknown = clip_->child<TextField>("txt_X");
    int leastDecoy = 0;
    if (version_ == 2) {
        // The answer is drawn first, as it bounds the other number from below and so keeps the
        // difference from being negative. An answer of 25 with 40 reads "40 - X = 15"; the largest
        // first number is 60 + 38 = 98.
        const int right = randomBetween(kLeastAnswer, kMostAnswer);
        const int left = randomBetween(right, right + kMostDifference);
        result_ = right;
        task.setText(std::to_string(left) + " - X = " + std::to_string(left - right));
        unknown.setText("X=?");
        task.setY(unknown.y() - 70);
        leastDecoy = kLeastAnswer;
    } else {
        const int a = randomBetween(kSmallest, kLargest);
        const int b = randomBetween(kSmallest, kLargest);
        result_ = a * b;
        task.setText(std::to_string(a) + " x " + std::to_string(b) + " = ");
        unknown.setText("");
        task.setY(unknown.y() - 35);
    }
    // The buttons get decoys first and one is then overwritten with the result; the other way
    // round a decoy could cover the right answer. A decoy may happen to equal the result, and it
    // then counts as right, because answer compares numbers, not buttons.
    for (int n = kAnswers - 1; n >= 0; --n) {
        if (MovieClip* button = clip_->find("b" + std::to_string(n))) {
            button->child<TextField>("txt").setText(
                std::to_string(randomBetween(leastDecoy, kLargestDecoy)));
        }
    }
    if (MovieClip* right = clip_->find("b" + std::to_string(runtime().random().below(kAnswers)))) {
        right->child<TextField>("txt").setText(std::to_string(result_));
    }
}

void OrvParentsTask::answer(MouseEvent& event) {
    // Only an answer button counts: a clip with a caption, pressed anywhere on it.
    MovieClip* button = nullptr;
    // The press may land on the caption inside a button, so the search climbs from there to the
    // direct child of the clip. A press on the background finds none and costs no try.
    for (auto* object = event.target<DisplayObject>(); object != nullptr && object != clip_.get();
         object = object->parent()) {
        if (auto* clip = dynamic_cast<MovieClip*>(object);
            clip != nullptr && clip->parent() == clip_.get() && clip->find<TextField>("txt")) {
            button = clip;
        }
    }
    if (button == nullptr) {
        return;
    }
    const std::string& label = button->child<TextField>("txt").text();
    if (!label.empty() && numberOfText(label) == result_) {
        state_ = 1;
        return;
    }
    ++errorK_;
    // With errorMax_ at 3 the first two mistakes give state 2 and a new task; the third gives
    // state 3 and leaves the task standing.
    if (errorK_ < errorMax_) {
        state_ = 2;
        clip_->child<DisplayObject>("txt_wrong").setVisible(true);
        drawTask();
    } else {
        state_ = 3;
    }
}

// A number other than 1 or 2 keeps the current version but still draws a new task.
void OrvParentsTask::setVersion(int version) {
    if (version == 1 || version == 2) {
        version_ = version;
    }
    drawTask();
}

ConsentValue OrvParentsTask::get(std::string_view member) {
    if (member == "state") {
        return state_;
    }
    if (member == "result") {
        return result_;
    }
    if (member == "errorK") {
        return errorK_;
    }
    if (member == "errorMax") {
        return errorMax_;
    }
    return OrvEf::get(member);
}

void OrvParentsTask::set(std::string_view member, const ConsentValue& value) {
    if (member == "version") {
        setVersion(wholeOrFail(value, member));
    } else if (member == "errorMax") {
        errorMax_ = wholeOrFail(value, member);
    } else if (member == "errorK") {
        errorK_ = wholeOrFail(value, member);
    } else {
        OrvEf::set(member, value);
    }
}

void OrvParentsTask::dispose() {
    if (clip_) {
        removeChild(*clip_);
        clip_.reset();
    }
    OrvEf::dispose();
}

} // namespace pawkeep
