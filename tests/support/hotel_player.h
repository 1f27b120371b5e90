#pragma once

#include "support/test_game.h"

#include <functional>
#include <optional>
#include <vector>

namespace pawkeep::test {

/// What the hotel screen shows, read as a player reads it.
class HotelView {
public:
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

/// Plays the hotel by tapping its markers and buttons, deciding each step by what is on screen.
class HotelPlayer {
public:
    /// A lazy player takes the pets in and then serves nothing.
    enum class Style { eager, lazy };

    explicit HotelPlayer(TestGame& game, Style style = Style::eager) : game_(game), style_(style) {}

    /// Plays on until the level is complete or lost. False when it took too long.
    bool playLevel(MovieClip& screen, double patience);
    /// Plays on until the condition holds. False when it took too long.
    bool playUntil(MovieClip& screen, const std::function<bool()>& reached, double patience);
    /// Takes the next step when the sitter is free: for a caller that runs the frames itself.
    void step(MovieClip& screen);

private:
    void decide(const HotelView& view);
    void tap(const HotelView& view, const std::string& marker);
    bool feedOrFetch(const HotelView& view);
    bool sendToDevice(const HotelView& view);
    bool throwAwaySpareFood(const HotelView& view);
    bool neededSomewhere(const HotelView& view, int food) const;

    TestGame& game_;
    Style style_;
};

/// The first object of that name inside the sprite, at any depth, or null.
DisplayObject* findDeep(const Sprite& sprite, std::string_view name);

} // namespace pawkeep::test
