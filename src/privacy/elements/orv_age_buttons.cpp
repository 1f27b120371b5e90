/*
 * Runs both age keypads from one class, with the kind choosing the artwork, the labels and the way
 * a press edits the entry. The keys are built when the element first reaches the stage. Presses
 * then edit the entered text, and update derives the age, the shown text, its colour and the
 * correct flag from it. Scripts read the outcome as members.
 */
#include "privacy/elements/orv_age_buttons.h"

#include "runtime/text/text_field.h"

namespace pawkeep {
namespace {

constexpr int kOneTapButtons = 20;
constexpr int kDigitButtons = 10;
constexpr int kLowestAge = 1;
constexpr int kHighestAge = 99;
constexpr std::uint32_t kEntryRed = 0xFF0000;

void setColor(TextField& field, std::uint32_t color) {
    field.setTextFormat({.color = color});
}

} // namespace

OrvAgeButtons::OrvAgeButtons(CommandRunner& runner, Kind kind) : OrvEf(runner), kind_(kind) {
    addEventListener(Event::ADDED_TO_STAGE, this, &OrvAgeButtons::setUp);
}

void OrvAgeButtons::setUp() {
    // Being added to the stage can happen again; a second build would double the keys and their
    // listeners.
    if (art() != nullptr) {
        return;
    }
    addArt(kind_ == Kind::oneTap ? "McAge20" : "McAge9", "keys");
    const int buttons = kind_ == Kind::oneTap ? kOneTapButtons : kDigitButtons;
    for (int n = buttons - 1; n >= 0; --n) {
        MovieClip* button = art()->find("b" + std::to_string(n));
        if (button == nullptr) {
            continue;
        }
        // The one-tap buttons count backwards: with 20 of them b19 is age 0, b1 is 18 and b0 is
        // 19. On the digit pad b7 is simply 7.
        std::string label = std::to_string(kind_ == Kind::oneTap ? buttons - 1 - n : n);
        if (kind_ == Kind::oneTap && label == "18") {
            label += "+";
        }
        button->child<TextField>("txt").setText(label);
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, label] { pick(label); });
    }
    if (MovieClip* back = art()->find("bb")) {
        if (TextField* caption = back->find<TextField>("txt")) {
            caption->setText("\u2190");
        }
        back->addEventListener(MouseEvent::MOUSE_DOWN, this, &OrvAgeButtons::backSpace);
    }
    // Read before the first update, which writes the field's colour itself.
    entryColor_ = art()->child<TextField>("txt_age").textFormat().color.value_or(0);
    update();
}

void OrvAgeButtons::pick(const std::string& label) {
    if (kind_ == Kind::oneTap) {
        // Two characters drop the plus sign, so "18+" is kept as "18".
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
    yearUser_ = entered_.empty() ? 0 : std::stoi(entered_);
    TextField& shown = art()->child<TextField>("txt_age");
    shown.setText(entered_ + (kind_ == Kind::oneTap && entered_ == "18" ? "+" : ""));
    setColor(shown, entryColor_);
    correct_ = 0;
    if (entered_.empty()) {
        return;
    }
    // 0 is refused, so the one-tap key 0 and the entry "00" turn red, while "07" counts as 7.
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

} // namespace pawkeep
