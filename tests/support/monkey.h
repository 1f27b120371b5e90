#pragma once

#include "support/test_game.h"

namespace pawkeep::test {

/// A seeded player who knows nothing of the game: it taps what looks like a button and what does
/// not, scrubs, drags, presses keys, and takes away the focus, the network and the server.
class Monkey {
public:
    Monkey(TestGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// One thing that a child, or the world, might do.
    void act();
    /// The same, but only with a finger.
    void touch();
    /// Lets go, and puts the focus, the network and the server right.
    void calmDown();

    /// How many pieces of input it has sent.
    long events() const { return events_; }

private:
    void tapAButton();
    void tap(Point point);
    void scrub();
    void strayPointerEvent();
    void pressAKey();
    void changeFocus();
    void changeNetwork();
    void changeServer();
    Point anywhere();
    bool oneIn(int count) { return random_.below(count) == 0; }

    TestGame& game_;
    Random random_;
    long events_ = 0;
};

} // namespace pawkeep::test
