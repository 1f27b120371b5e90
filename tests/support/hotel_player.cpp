#include "support/hotel_player.h"

#include "runtime/time/timer.h"

#include <array>

namespace pawkeep::test {
namespace {

constexpr int kFirstPen = 13;
constexpr int kLastPen = 27;
constexpr int kFirstFace = 12;
constexpr int kWalkingPose = 1;
constexpr int kQueuedFrame = 1;
constexpr int kDecisionFrames = 6;

/// The hand art's frames, as the values that they show.
constexpr std::array kHandValues{21, 22, 5, 4, 2, 3, 0};

bool isFood(int need) {
    return need >= 2 && need <= 5;
}
bool isDeviceNeed(int need) {
    return need >= 6 && need <= 11;
}

} // namespace

DisplayObject* findDeep(const Sprite& sprite, std::string_view name) {
    for (const auto& child : sprite.children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (const Sprite* inner = child->asSprite()) {
            if (DisplayObject* found = findDeep(*inner, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

int HotelView::hand(const char* side) const {
    const auto* art = dynamic_cast<MovieClip*>(findDeep(screen_.child("pla"), side));
    return art == nullptr ? 0 : kHandValues.at(static_cast<std::size_t>(art->currentFrame() - 1));
}

int HotelView::bubble(int pen) const {
    const MovieClip& shown = screen_.child("t" + std::to_string(pen));
    return shown.visible() && shown.currentFrame() < 50 ? shown.currentFrame() : 0;
}

bool HotelView::penHoldsPet(int pen) const {
    return screen_.child("a" + std::to_string(pen)).visible();
}

std::optional<int> HotelView::emptyPen() const {
    for (int pen = kFirstPen; pen <= kLastPen; ++pen) {
        if (!penHoldsPet(pen)) {
            return pen;
        }
    }
    return std::nullopt;
}

std::optional<HotelView::Waiting> HotelView::ownerWaiting() const {
    const MovieClip& door = screen_.child("btn10");
    if (door.currentFrame() != 2 || door.child("mc").currentFrame() != 43) {
        return std::nullopt;
    }
    const MovieClip& figure = door.child("mc.mc");
    return Waiting{figure.currentFrame(), figure.child("mc").currentFrame() == 3};
}

const char* HotelView::stationOf(int need) {
    static constexpr std::array kStations{"btn0", "btn1", "btn2", "btn3", "btn5",
                                          "btn6", "btn7", "btn8", "btn9", "btn4"};
    return kStations.at(static_cast<std::size_t>(need - 2));
}

const char* HotelView::markerOf(int need) {
    static constexpr std::array kMarkers{"tip0", "tip1", "tip2", "tip3", "tip5",
                                         "tip6", "tip7", "tip8", "tip9", "tip10"};
    return kMarkers.at(static_cast<std::size_t>(need - 2));
}

bool HotelView::stationOpen(int need) const {
    return screen_.child(stationOf(need)).visible();
}

bool HotelView::stationFree(int need) const {
    return stationOpen(need) && screen_.child(stationOf(need)).currentFrame() == 1;
}

bool HotelView::stationFinished(int need) const {
    const MovieClip& station = screen_.child(stationOf(need));
    if (!station.visible() || station.currentFrame() != 2) {
        return false;
    }
    // The finished pet shows once the station's hold timer stands on its "done" frame.
    const MovieClip& inside = station.child("mc");
    const MovieClip* timer = inside.find("mc");
    return (timer != nullptr ? *timer : inside).currentFrame() == 2;
}

bool HotelView::idle() const {
    if (screen_.child("pla").currentFrame() == kWalkingPose) {
        return false;
    }
    for (const auto& child : screen_.children()) {
        if (child->name().starts_with("tip") &&
            child->asSprite()->asClip()->currentFrame() == kQueuedFrame) {
            return false;
        }
    }
    return true;
}

bool HotelPlayer::playLevel(MovieClip& screen, double patience) {
    const HotelView view(screen);
    return playUntil(
        screen,
        [&] {
            const int result = view.resultFrame();
            return result == 3 ||
                   (result == 2 && screen.child("win").child("complete").currentFrame() == 13);
        },
        patience);
}

bool HotelPlayer::playUntil(MovieClip& screen, const std::function<bool()>& reached,
                            double patience) {
    const HotelView view(screen);
    const double end = getTimer() + patience;
    while (!reached()) {
        if (getTimer() > end) {
            return false;
        }
        if (view.idle()) {
            decide(view);
        }
        game_.frames(kDecisionFrames);
    }
    return true;
}

void HotelPlayer::step(MovieClip& screen) {
    if (const HotelView view(screen); view.idle()) {
        decide(view);
    }
}

void HotelPlayer::tap(const HotelView& view, const std::string& marker) {
    // The sofa's second marker lies over its first once it takes taps.
    const MovieClip& second = view.screen().child("tip11");
    game_.tap(view.screen().child(marker == "tip10" && second.mouseEnabled() ? "tip11" : marker));
}

void HotelPlayer::decide(const HotelView& view) {
    if (const MovieClip& picker = view.screen().child("mc_laji"); picker.visible()) {
        const bool leftNeeded = neededSomewhere(view, view.hand("zuo"));
        game_.tap(picker.child(leftNeeded ? "right" : "left"));
        return;
    }
    if (view.hand("zuo") > 20 || view.hand("you") > 20) {
        tap(view, "tip" + std::to_string(*view.emptyPen()));
        return;
    }
    const auto waiting = view.ownerWaiting();
    if (waiting && waiting->withPet && view.hasFreeHand()) {
        tap(view, "tip4");
        tap(view, "tip" + std::to_string(*view.emptyPen()));
        return;
    }
    if (style_ == Style::lazy) {
        return;
    }
    if (waiting && !waiting->withPet && view.hasFreeHand()) {
        for (int pen = kFirstPen; pen <= kLastPen; ++pen) {
            if (view.bubble(pen) == kFirstFace + waiting->figure) {
                tap(view, "tip" + std::to_string(pen));
                tap(view, "tip4");
                return;
            }
        }
    }
    for (int need = 6; need <= 11; ++need) {
        if (view.stationFinished(need) && view.hasFreeHand()) {
            tap(view, HotelView::markerOf(need));
            tap(view, "tip" + std::to_string(*view.emptyPen()));
            return;
        }
    }
    if (feedOrFetch(view) || sendToDevice(view)) {
        return;
    }
    throwAwaySpareFood(view);
}

bool HotelPlayer::feedOrFetch(const HotelView& view) {
    for (int pen = kFirstPen; pen <= kLastPen; ++pen) {
        const int need = view.bubble(pen);
        if (!isFood(need)) {
            continue;
        }
        if (view.hand("zuo") == need || view.hand("you") == need) {
            tap(view, "tip" + std::to_string(pen));
            return true;
        }
        if (view.hasFreeHand() && view.stationOpen(need)) {
            tap(view, HotelView::markerOf(need));
            tap(view, "tip" + std::to_string(pen));
            return true;
        }
    }
    return false;
}

bool HotelPlayer::sendToDevice(const HotelView& view) {
    for (int pen = kFirstPen; pen <= kLastPen; ++pen) {
        const int need = view.bubble(pen);
        if (isDeviceNeed(need) && view.stationFree(need) && view.hasFreeHand()) {
            tap(view, "tip" + std::to_string(pen));
            tap(view, HotelView::markerOf(need));
            return true;
        }
    }
    return false;
}

bool HotelPlayer::throwAwaySpareFood(const HotelView& view) {
    for (const char* side : {"zuo", "you"}) {
        if (const int held = view.hand(side); isFood(held) && !neededSomewhere(view, held)) {
            tap(view, "tip12");
            return true;
        }
    }
    return false;
}

bool HotelPlayer::neededSomewhere(const HotelView& view, int food) const {
    for (int pen = kFirstPen; pen <= kLastPen; ++pen) {
        if (view.bubble(pen) == food) {
            return true;
        }
    }
    return false;
}

} // namespace pawkeep::test
