/*
 * Holds what the popup elements share: press handling, artwork, script members and taking down.
 * Names that the element does not know pass on to the display properties of ClipMembers, which
 * fail the script for an unknown one. A press runs its command text through the runner, and a
 * script failure in it is handed to the runner instead of leaving the event handler.
 */
#include "privacy/elements/orv_ef.h"

#include "privacy/display_members.h"

#include <cmath>

namespace pawkeep {

std::string textOf(const ConsentValue& value) {
    return isUnset(value) ? "" : textForm(value);
}

// The cast picks the constructor that takes a clip; a bare *this would also match the copy
// constructor of ClipMembers.
OrvEf::OrvEf(CommandRunner& runner) : ClipMembers(static_cast<MovieClip&>(*this)), runner_(runner) {
    addEventListener(MouseEvent::MOUSE_DOWN, this, &OrvEf::onPressed);
}

void OrvEf::onPressed() {
    clicked_ = true;
    if (onPress_.empty()) {
        return;
    }
    try {
        runner_.runCommands(onPress_);
    } catch (const script::Failure& failure) {
        runner_.pressFailed(failure);
    }
}

void OrvEf::dispose() {
    if (art_) {
        removeChild(*art_);
        art_.reset();
    }
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &OrvEf::onPressed);
}

MovieClip& OrvEf::addArt(const char* symbol, const char* name) {
    art_ = makeClip(symbol);
    art_->setName(name);
    addChild(art_);
    return *art_;
}

ConsentValue OrvEf::get(std::string_view member) {
    if (member == "clicked") {
        return clicked_;
    }
    if (member == "onEf") {
        return onEf_;
    }
    return ClipMembers::get(member);
}

void OrvEf::set(std::string_view member, const ConsentValue& value) {
    if (member == "onStart") {
        // Runs at once and is not stored, so the members it relies on must be set before it.
        runner_.runCommands(textOf(value));
    } else if (member == "onPress") {
        onPress_ = textOf(value);
    } else if (member == "onEf") {
        onEf_ = textOf(value);
    } else {
        ClipMembers::set(member, value);
    }
}

void OrvPopup::dispose() {
    while (numChildren() > 0) {
        removeChild(getChildAt(numChildren() - 1));
    }
}

int wholeOrFail(const ConsentValue& value, std::string_view member) {
    const double number = numberOf(value);
    if (!std::isfinite(number)) {
        throw script::Failure(std::string(member) + " takes a number");
    }
    return wholePartOf(number);
}

} // namespace pawkeep
