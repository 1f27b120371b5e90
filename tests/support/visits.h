#pragma once

#include "support/test_game.h"

#include <functional>

namespace pawkeep::test {

/// Goes to a screen and back again and again, and fails the test when the visits leave display
/// objects, listeners, timers or tweens behind. `visit` ends where it began.
void expectFlatAfterVisits(TestGame& game, const std::function<void()>& visit, int visits = 100);

} // namespace pawkeep::test
