/*
 * Plays at random: act() mostly touches the screen and now and then upsets the game with stray
 * pointer events, keys, lost focus, network changes or server faults. All choices are drawn from
 * random_, and each deed is noted before it is done, so the notes still end with the right deed if
 * the game fails in the middle of it. Upsets may leave a pointer down or a fault in place, which
 * calmDown() undoes.
 */
#include "support/monkey.h"

#include "runtime/input/pointer.h"

#include <array>

namespace pawkeep::test {
namespace {

constexpr int kLongestPause = 45;
constexpr int kLongestScrub = 40;
constexpr double kLongestStroke = 320;
constexpr std::size_t kDeedsRemembered = 24;

std::string describe(Point point) {
    return std::to_string(static_cast<int>(point.x)) + " " +
           std::to_string(static_cast<int>(point.y));
}

bool wantsATap(const DisplayObject& object) {
    return object.buttonMode() || object.hasEventListener(MouseEvent::MOUSE_DOWN) ||
           object.hasEventListener(MouseEvent::CLICK);
}

void collectButtons(const Sprite& sprite, std::vector<const DisplayObject*>& buttons) {
    for (const Ref<DisplayObject>& child : sprite.children()) {
        // A hidden sprite hides its children too, so the whole branch is skipped.
        if (!child->visible()) {
            continue;
        }
        // The centre is where the tap will land, so a button whose centre is off the stage is left
        // out. Its children are still searched, as they may lie elsewhere.
        if (wantsATap(*child) &&
            Rect{0, 0, Stage::kWidth, Stage::kHeight}.contains(child->stageBounds().center())) {
            buttons.push_back(child.get());
        }
        if (child->asSprite() != nullptr) {
            collectButtons(*child->asSprite(), buttons);
        }
    }
}

} // namespace

std::vector<const DisplayObject*> buttonsInSight(const Sprite& sprite) {
    std::vector<const DisplayObject*> buttons;
    collectButtons(sprite, buttons);
    return buttons;
}

void Monkey::act() {
    // Stray pointer events stand twice in the table, which gives them two chances in six and the
    // others one each.
    constexpr std::array kUpsets{&Monkey::strayPointerEvent, &Monkey::strayPointerEvent,
                                 &Monkey::pressAKey,         &Monkey::changeFocus,
                                 &Monkey::changeNetwork,     &Monkey::changeServer};
    if (oneIn(12)) {
        (this->*kUpsets[random_.below(kUpsets.size())])();
        // Counts the upset itself here; the touches add their own events, since one touch can make
        // several.
        ++events_;
    } else {
        touch();
    }
}

void Monkey::touch() {
    // Two of the five numbers lead to a known button, because taps at random points would seldom
    // hit one.
    switch (random_.below(5)) {
    case 0:
    case 1:
        tapAButton();
        break;
    case 2:
        tap(anywhere());
        break;
    case 3:
        scrub();
        break;
    default: {
        const int pause = random_.below(kLongestPause);
        note("frames " + std::to_string(pause));
        game_.frames(pause);
    }
    }
}

void Monkey::calmDown() {
    note("calm down");
    // A stray press may have left the pointer down, so that is dropped first; then server, network
    // and focus are put right.
    runtime().pointer().cancel();
    game_.server().clearFaults();
    game_.setNetwork(true);
    runtime().activate();
}

void Monkey::tapAButton() {
    const std::vector<const DisplayObject*> buttons = buttonsInSight(game_.stage());
    // Gathered afresh for each tap, as the buttons change with the screen. With none in sight any
    // point will do.
    tap(buttons.empty()
            ? anywhere()
            : buttons[random_.below(static_cast<int>(buttons.size()))]->stageBounds().center());
}

void Monkey::tap(Point point) {
    // Now and then twice, with no frame between.
    const int taps = oneIn(8) ? 2 : 1;
    note((taps == 2 ? "double tap " : "tap ") + describe(point));
    for (int times = taps; times > 0; --times) {
        game_.move(point);
        game_.press(point);
        // The count runs down, so only the last tap may be held for some frames. In a double tap
        // the first press and release fall in the same frame as the second press.
        game_.frames(times == 1 ? random_.below(3) : 0);
        game_.release(point);
        // A move, a press and a release.
        events_ += 3;
    }
    game_.frames(random_.below(3));
}

void Monkey::scrub() {
    const Point middle = anywhere();
    game_.move(middle);
    game_.press(middle);
    Point point = middle;
    const int strokes = random_.below(kLongestScrub);
    note("scrub " + describe(middle) + " " + std::to_string(strokes) + " strokes");
    for (int stroke = 0; stroke < strokes; ++stroke) {
        // Each point is offset from the middle and not from the last point, so the scrub stays
        // around one spot. With next() between 0 and 1, the offset is at most 160 either way.
        point = middle + Point{random_.next() - 0.5, random_.next() - 0.5} * kLongestStroke;
        game_.move(point);
        game_.frames(random_.below(2));
    }
    game_.release(point);
    // One move for each stroke, plus the first move, the press and the release: 10 strokes count
    // as 13.
    events_ += strokes + 3;
}

// A press that is never released, or a release without a press.
void Monkey::strayPointerEvent() {
    const Point point = anywhere();
    const bool press = oneIn(2);
    note((press ? "stray press " : "stray release ") + describe(point));
    press ? game_.press(point) : game_.release(point);
}

void Monkey::pressAKey() {
    constexpr std::array kKeys{Key::back, Key::menu, Key::search, Key::other};
    constexpr std::array kNames{"back", "menu", "search", "other"};
    const int key = random_.below(kKeys.size());
    // The two arrays run in parallel, so a new key needs its name at the same index.
    note(std::string("key ") + kNames[key]);
    runtime().keyPress(kKeys[key]);
}

void Monkey::changeFocus() {
    const int pause = random_.below(kLongestPause);
    note("away for " + std::to_string(pause) + " frames");
    runtime().deactivate();
    game_.frames(pause);
    runtime().activate();
    // Leaving and coming back are two events; act() counts the other one.
    ++events_;
}

void Monkey::changeNetwork() {
    // Favours the network being up, so that the game is not cut off for most of the run.
    const bool up = !oneIn(3);
    note(up ? "network up" : "network down");
    game_.setNetwork(up);
}

void Monkey::changeServer() {
    const std::array faults{standin::Fault::absent(), standin::Fault::truncated(),
                            standin::Fault::wrong(500),
                            standin::Fault::wrong(200, "<html>Sign in to this network</html>"),
                            standin::Fault::wrong(200, R"({"total": 3, "games": [null, 1, {}]})")};
    if (oneIn(3)) {
        const int fault = random_.below(faults.size());
        // The number is the index in the list above, so reordering the faults changes what a note
        // means.
        note("server fault " + std::to_string(fault));
        game_.server().setFault("/", faults[fault]);
    } else {
        note("server mended");
        game_.server().clearFaults();
    }
}

void Monkey::note(std::string deed) {
    recent_.push_back(std::move(deed));
    // Drops the oldest deed once there are more than 24, so a long run keeps just its latest
    // steps.
    if (recent_.size() > kDeedsRemembered) {
        recent_.pop_front();
    }
}

Point Monkey::anywhere() {
    return {random_.next() * Stage::kWidth, random_.next() * Stage::kHeight};
}

} // namespace pawkeep::test
