#pragma once

#include "salon/salon_controller.h"
#include "support/journeys.h"

namespace pawkeep::test {

/// The first tile of each salon's pets in the level picker.
constexpr int kFirstTileOf(int salon) {
    return salon == 2 ? 5 : 15;
}

/// Plays from the launch to the salon's first step with that pet, by pointer alone.
inline SalonController& openSalon(TestGame& game, int salon, int pet) {
    launchToStartPage(game);
    playToMenu(game);
    pickTile(game, kFirstTileOf(salon) + pet - 1);
    SalonController* controller = nullptr;
    const bool opened = game.waitUntil(
        [&] {
            controller = game.root().find<SalonController>("cont_mc.bgClip");
            return controller != nullptr && controller->runningStep() != nullptr;
        },
        1000);
    if (!opened) {
        throw std::runtime_error("the salon never opened");
    }
    return *controller;
}

inline MovieClip& mainOf(const SalonController& controller) {
    return controller.child("main");
}

} // namespace pawkeep::test
