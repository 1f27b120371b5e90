#pragma once

#include "support/test_game.h"

#include <optional>
#include <string_view>

namespace pawkeep::test {

/// What the hotel screen shows, read as a player reads it.
class HotelView {
public:
    /// The pens are numbered from 13 to 27.
    static constexpr int kFirstPen = 13;
    static constexpr int kLastPen = 27;

    explicit HotelView(MovieClip& screen) : screen_(screen) {}

    MovieClip& screen() const { return screen_; }

    /// What each hand holds: 0, a food 2 to 5, or a pet 21 (dog) or 22 (cat).
    int hand(const char* side) const;
    bool hasFreeHand() const { return hand("zuo") == 0 || hand("you") == 0; }

    /// The need that a pen's bubble shows, or 0 for none.
    int bubble(int pen) const;
    bool penHoldsPet(int pen) const;
    std::optional<int> emptyPen() const;

    /// The owner, 1 to 5, who waits at the door, and whether the pet is with them.
    struct Waiting {
        int figure;
        bool withPet;
    };
    std::optional<Waiting> ownerWaiting() const;

    /// The station that serves a need is there, and free or finished.
    bool stationOpen(int need) const;
    bool stationFree(int need) const;
    bool stationFinished(int need) const;
    static const char* stationOf(int need);
    static const char* markerOf(int need);

    /// The sitter stands still and nothing is queued.
    bool idle() const;
    int resultFrame() const { return screen_.child("win").currentFrame(); }

private:
    MovieClip& screen_;
};

/// The first object of that name inside the sprite, at any depth, or null.
DisplayObject* findDeep(const Sprite& sprite, std::string_view name);

} // namespace pawkeep::test
