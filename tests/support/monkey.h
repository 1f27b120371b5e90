#pragma once

#include "support/test_game.h"

#include <deque>
#include <string>

namespace pawkeep::test {

/// The visible objects that take a tap and whose middle lies on the screen, in the order of
/// drawing.
std::vector<const DisplayObject*> buttonsInSight(const Sprite& sprite);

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
    /// Its last few deeds, the oldest first, such as "tap 320 400" or "network down".
    const std::deque<std::string>& recent() const { return recent_; }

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
    void note(std::string deed);

    TestGame& game_;
    Random random_;
    long events_ = 0;
    std::deque<std::string> recent_;
};

} // namespace pawkeep::test
