#include "support/monkey.h"

#include "runtime/input/pointer.h"

#include <array>

namespace pawkeep::test {
namespace {

constexpr int kLongestPause = 45;
constexpr int kLongestScrub = 40;
constexpr double kLongestStroke = 320;

bool wantsATap(const DisplayObject& object) {
    return object.buttonMode() || object.hasEventListener(MouseEvent::MOUSE_DOWN) ||
           object.hasEventListener(MouseEvent::CLICK);
}

void collectButtons(const Sprite& sprite, std::vector<Point>& spots) {
    for (const Ref<DisplayObject>& child : sprite.children()) {
        if (child->visible() && wantsATap(*child)) {
            const Point middle = child->stageBounds().center();
            if (Rect{0, 0, Stage::kWidth, Stage::kHeight}.contains(middle)) {
                spots.push_back(middle);
            }
        }
        if (child->visible() && child->asSprite() != nullptr) {
            collectButtons(*child->asSprite(), spots);
        }
    }
}

} // namespace

void Monkey::act() {
    constexpr std::array kUpsets{&Monkey::strayPointerEvent, &Monkey::strayPointerEvent,
                                 &Monkey::pressAKey,         &Monkey::changeFocus,
                                 &Monkey::changeNetwork,     &Monkey::changeServer};
    if (oneIn(12)) {
        (this->*kUpsets[random_.below(kUpsets.size())])();
        ++events_;
    } else {
        touch();
    }
}

void Monkey::touch() {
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
    default:
        game_.frames(random_.below(kLongestPause));
    }
}

void Monkey::calmDown() {
    runtime().pointer().cancel();
    game_.server().clearFaults();
    game_.setNetwork(true);
    runtime().activate();
}

void Monkey::tapAButton() {
    std::vector<Point> spots;
    collectButtons(game_.stage(), spots);
    tap(spots.empty() ? anywhere() : spots[random_.below(static_cast<int>(spots.size()))]);
}

void Monkey::tap(Point point) {
    // Now and then twice, with no frame between.
    for (int times = oneIn(8) ? 2 : 1; times > 0; --times) {
        game_.move(point);
        game_.press(point);
        game_.frames(times == 1 ? random_.below(3) : 0);
        game_.release(point);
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
    for (int stroke = 0; stroke < strokes; ++stroke) {
        point = middle + Point{random_.next() - 0.5, random_.next() - 0.5} * kLongestStroke;
        game_.move(point);
        game_.frames(random_.below(2));
    }
    game_.release(point);
    events_ += strokes + 3;
}

// A press that is never released, or a release without a press.
void Monkey::strayPointerEvent() {
    const Point point = anywhere();
    oneIn(2) ? game_.press(point) : game_.release(point);
}

void Monkey::pressAKey() {
    constexpr std::array kKeys{Key::back, Key::menu, Key::search, Key::other};
    runtime().keyPress(kKeys[random_.below(kKeys.size())]);
}

void Monkey::changeFocus() {
    runtime().deactivate();
    game_.frames(random_.below(kLongestPause));
    runtime().activate();
    ++events_;
}

void Monkey::changeNetwork() {
    game_.setNetwork(!oneIn(3));
}

void Monkey::changeServer() {
    const std::array faults{standin::Fault::absent(), standin::Fault::truncated(),
                            standin::Fault::wrong(500),
                            standin::Fault::wrong(200, "<html>Sign in to this network</html>"),
                            standin::Fault::wrong(200, R"({"total": 3, "games": [null, 1, {}]})")};
    if (oneIn(3)) {
        game_.server().setFault("/", faults[random_.below(faults.size())]);
    } else {
        game_.server().clearFaults();
    }
}

Point Monkey::anywhere() {
    return {random_.next() * Stage::kWidth, random_.next() * Stage::kHeight};
}

} // namespace pawkeep::test
