#pragma once

#include "support/hotel_view.h"
#include "support/test_game.h"

#include <functional>
#include <vector>

namespace pawkeep::test {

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

} // namespace pawkeep::test
