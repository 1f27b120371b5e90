/*
 * Plays the hotel in a loop: read the screen through a HotelView, make one decision if the sitter
 * is idle, run a few frames, and look again. The player keeps no memory of pets or pens, so each
 * decision rests on what is shown at that moment. A decision may tap two markers in a row, source
 * first and then target, and the next one waits until idle() reports that both are done.
 */
#include "support/hotel_player.h"

#include "runtime/time/timer.h"

namespace pawkeep::test {
namespace {

constexpr int kFirstFace = 12;
constexpr int kDecisionFrames = 6;

bool isFood(int need) {
    return need >= 2 && need <= 5;
}
bool isDeviceNeed(int need) {
    return need >= 6 && need <= 11;
}

} // namespace

bool HotelPlayer::playLevel(MovieClip& screen, double patience) {
    const HotelView view(screen);
    return playUntil(
        screen,
        [&] {
            const int result = view.resultFrame();
            // Frame 3 ends the level at once, while frame 2 counts only when its inner clip has
            // reached frame 13, so the caller does not go on in the middle of that animation.
            return result == 3 ||
                   (result == 2 && screen.child("win").child("complete").currentFrame() == 13);
        },
        patience);
}

bool HotelPlayer::playUntil(MovieClip& screen, const std::function<bool()>& reached,
                            double patience) {
    const HotelView view(screen);
    // The limit is looked at only after the condition has failed, so a condition that comes true
    // on the last round still counts as reached.
    const double end = getTimer() + patience;
    while (!reached()) {
        if (getTimer() > end) {
            return false;
        }
        if (view.idle()) {
            decide(view);
        }
        // Frames run whether or not a step was taken; without them a busy sitter would never
        // become idle.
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

// The branches are in order of urgency and each one that acts returns, so later branches can rely
// on the earlier ones not applying. Pets in hand come before new arrivals, and those before
// collecting, feeding and devices.
void HotelPlayer::decide(const HotelView& view) {
    if (const MovieClip& picker = view.screen().child("mc_laji"); picker.visible()) {
        // The button names the hand to empty. If the food in zuo is still wanted somewhere, the
        // right one goes, otherwise the left.
        const bool leftNeeded = neededSomewhere(view, view.hand("zuo"));
        game_.tap(picker.child(leftNeeded ? "right" : "left"));
        return;
    }
    // Hand values above 20 are pets (21 or 22), which must be put in a pen before the hand is of
    // use again.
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
    // Placed after the two pet branches, so a lazy player still takes pets in and puts them in
    // pens, but goes no further.
    if (style_ == Style::lazy) {
        return;
    }
    if (waiting && !waiting->withPet && view.hasFreeHand()) {
        for (int pen = HotelView::kFirstPen; pen <= HotelView::kLastPen; ++pen) {
            // A pet ready to go home shows its owner's face in the bubble: owner 3 is frame 12 + 3
            // = 15.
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
    for (int pen = HotelView::kFirstPen; pen <= HotelView::kLastPen; ++pen) {
        const int need = view.bubble(pen);
        if (!isFood(need)) {
            continue;
        }
        // Food already in hand is used before more is fetched; otherwise a second portion would
        // fill the other hand.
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

// Pen first, then station: the sitter picks the pet up and carries it over, hence the free hand.
// For need 8 in pen 15 the taps are tip15 and tip7.
bool HotelPlayer::sendToDevice(const HotelView& view) {
    for (int pen = HotelView::kFirstPen; pen <= HotelView::kLastPen; ++pen) {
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
        // Only food that no bubble asks for is thrown away, so a hand is freed without losing a
        // portion that is about to be served.
        if (const int held = view.hand(side); isFood(held) && !neededSomewhere(view, held)) {
            tap(view, "tip12");
            return true;
        }
    }
    return false;
}

bool HotelPlayer::neededSomewhere(const HotelView& view, int food) const {
    for (int pen = HotelView::kFirstPen; pen <= HotelView::kLastPen; ++pen) {
        if (view.bubble(pen) == food) {
            return true;
        }
    }
    return false;
}

} // namespace pawkeep::test
