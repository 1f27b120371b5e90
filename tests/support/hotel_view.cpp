/*
 * Turns the frames and visibility of the hotel's clips into the values that HotelPlayer decides
 * by. Nothing is cached: each query reads the screen again, so an answer holds only until frames
 * run. Needs 2 to 11 are the shared key, shown by bubbles and mapped by two parallel tables to a
 * station and its marker.
 */
#include "support/hotel_view.h"

#include <array>

namespace pawkeep::test {
namespace {

constexpr int kWalkingPose = 1;
constexpr int kQueuedFrame = 1;

/// The hand art's frames, as the values that they show.
constexpr std::array kHandValues{21, 22, 5, 4, 2, 3, 0};

} // namespace

// Depth first: a child's whole subtree is searched before its next sibling, so a deeply nested
// match can win over a later direct child.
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
    // Frames count from 1, hence the minus one: frame 1 gives 21, frame 7 gives 0. Missing hand
    // art reads as an empty hand, while a frame beyond the table throws.
    return art == nullptr ? 0 : kHandValues.at(static_cast<std::size_t>(art->currentFrame() - 1));
}

int HotelView::bubble(int pen) const {
    const MovieClip& shown = screen_.child("t" + std::to_string(pen));
    // Frames from 50 on are not needs, so they read as 0, just like a hidden bubble.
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
    // The owner counts as waiting only on this exact pair of frames; before and after it the door
    // reads as empty.
    if (door.currentFrame() != 2 || door.child("mc").currentFrame() != 43) {
        return std::nullopt;
    }
    const MovieClip& figure = door.child("mc.mc");
    return Waiting{figure.currentFrame(), figure.child("mc").currentFrame() == 3};
}

const char* HotelView::stationOf(int need) {
    static constexpr std::array kStations{"btn0", "btn1", "btn2", "btn3", "btn5",
                                          "btn6", "btn7", "btn8", "btn9", "btn4"};
    // Need 2 is index 0, so need 8 gives btn7 and need 11 gives btn4. Other needs throw from at().
    // The order must match kMarkers below.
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
    // Some stations have no inner timer clip; for those the frame of the inside clip itself is the
    // sign.
    return (timer != nullptr ? *timer : inside).currentFrame() == 2;
}

bool HotelView::idle() const {
    if (screen_.child("pla").currentFrame() == kWalkingPose) {
        return false;
    }
    for (const auto& child : screen_.children()) {
        // A single marker on its queued frame is enough to make the sitter busy, even while she
        // stands still between two errands.
        if (child->name().starts_with("tip") &&
            child->asSprite()->asClip()->currentFrame() == kQueuedFrame) {
            return false;
        }
    }
    return true;
}

} // namespace pawkeep::test
