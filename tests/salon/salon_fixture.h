#pragma once

#include "salon/grooming_fixture.h"
#include "support/journeys.h"

namespace pawkeep::test {

/// The picker tile of a salon's pet.
constexpr int tileOf(int salon, int pet) {
    return (salon == 2 ? 4 : 14) + pet;
}

/// Plays from the main menu to the salon's first step with that pet, by pointer alone.
inline SalonController& openSalonFromMenu(TestGame& game, int salon, int pet) {
    return pickSalon(game, tileOf(salon, pet));
}

/// The same from the launch.
inline SalonController& openSalon(TestGame& game, int salon, int pet) {
    return openSalon(game, tileOf(salon, pet));
}

inline MovieClip& mainOf(const SalonController& controller) {
    return controller.child("main");
}

} // namespace pawkeep::test
