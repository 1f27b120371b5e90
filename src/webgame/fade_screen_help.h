#pragma once

#include "runtime/display/sprite.h"
#include "webgame/game_step.h"

namespace pawkeep {

/// A white veil over the whole game that clears in 1.5 s. Every start lays a veil of its own, so
/// two quick starts overlap.
class FadeScreenHelp : public IDispose {
public:
    /// The container that takes the veils: the running game sets itself here.
    static void setStage(Sprite& container);
    static Sprite* stage();

    /// Does nothing while no container is set.
    void start();
    void dispose() override {}
};

} // namespace pawkeep
