/*
 * Gives scripts access to a display object's properties by name, and sends a clip to the frame
 * that a script value names. The free functions report an unknown name by an empty result or
 * false, so that the caller decides what follows; ClipMembers stands on top of them and turns that
 * report into a script failure. It keeps its clip by a handle and asks for it anew at each access,
 * so a clip that has gone fails the script too.
 */
#include "privacy/display_members.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

using Getter = double (*)(const DisplayObject&);
using Setter = void (*)(DisplayObject&, double);

struct NumberMember {
    std::string_view name;
    Getter get;
    Setter set;
};

constexpr NumberMember kNumberMembers[] = {
    {"x", [](const DisplayObject& o) { return o.x(); },
     [](DisplayObject& o, double v) { o.setX(v); }},
    {"y", [](const DisplayObject& o) { return o.y(); },
     [](DisplayObject& o, double v) { o.setY(v); }},
    {"scaleX", [](const DisplayObject& o) { return o.scaleX(); },
     [](DisplayObject& o, double v) { o.setScaleX(v); }},
    {"scaleY", [](const DisplayObject& o) { return o.scaleY(); },
     [](DisplayObject& o, double v) { o.setScaleY(v); }},
    {"rotation", [](const DisplayObject& o) { return o.rotation(); },
     [](DisplayObject& o, double v) { o.setRotation(v); }},
    {"alpha", [](const DisplayObject& o) { return o.alpha(); },
     [](DisplayObject& o, double v) { o.setAlpha(v); }},
    {"width", [](const DisplayObject& o) { return o.width(); },
     [](DisplayObject& o, double v) { o.setWidth(v); }},
    {"height", [](const DisplayObject& o) { return o.height(); },
     [](DisplayObject& o, double v) { o.setHeight(v); }},
};

// Points into the static table, so the result stays valid; null tells the callers that the name is
// no number member.
const NumberMember* numberMember(std::string_view name) {
    const auto* found = std::ranges::find(kNumberMembers, name, &NumberMember::name);
    return found == std::end(kNumberMembers) ? nullptr : found;
}

// False for an empty text, and for "-1" or "1.5", which are then looked up as labels. The cast
// keeps isdigit defined for characters with a negative value.
bool allDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

} // namespace

std::optional<ConsentValue> getDisplayMember(const DisplayObject& object, std::string_view member) {
    if (member == "visible") {
        return object.visible();
    }
    if (const NumberMember* number = numberMember(member)) {
        return number->get(object);
    }
    return std::nullopt;
}

bool setDisplayMember(DisplayObject& object, std::string_view member, const ConsentValue& value) {
    if (member == "visible") {
        object.setVisible(truthOf(value));
        return true;
    }
    if (const NumberMember* number = numberMember(member)) {
        // Converted only once the name is known, and checked before the setter runs, so a refused
        // value leaves the object as it was. Infinities are refused as well.
        const double given = numberOf(value);
        // Not-a-number would poison the layout; such a value is no number for a position.
        if (!std::isfinite(given)) {
            throw script::Failure("the member " + std::string(member) + " takes a number");
        }
        number->set(object, given);
        return true;
    }
    return false;
}

void goToFrameOf(MovieClip& clip, const ConsentValue& frame, bool play) {
    const std::string name = textForm(frame);
    // A number or a text of digits wins over a label: "12" goes to frame 12 even when a label "12"
    // exists.
    if (std::holds_alternative<int>(frame) || std::holds_alternative<double>(frame) ||
        allDigits(name)) {
        const int number = wholePartOf(numberOf(frame));
        play ? clip.gotoAndPlay(number) : clip.gotoAndStop(number);
    } else if (clip.hasLabel(name)) {
        play ? clip.gotoAndPlay(name) : clip.gotoAndStop(name);
    } else {
        throw script::Failure("no frame " + name);
    }
}

MovieClip& ClipMembers::clip() {
    if (MovieClip* held = clip_.get()) {
        return *held;
    }
    throw script::Failure("the clip is gone");
}

ConsentValue ClipMembers::get(std::string_view member) {
    if (std::optional<ConsentValue> value = getDisplayMember(clip(), member)) {
        return *value;
    }
    // Control must not come back from here, as there is no value left to return.
    script::noMember(member);
}

void ClipMembers::set(std::string_view member, const ConsentValue& value) {
    if (!setDisplayMember(clip(), member, value)) {
        script::noMember(member);
    }
}

void ClipMembers::goToFrame(const ConsentValue& frame, bool play) {
    goToFrameOf(clip(), frame, play);
}

} // namespace pawkeep
