#pragma once

#include "salon/base_game_step.h"

namespace pawkeep {

/// Holds the place of a grooming step that is not there yet: it shows Next at once, so that the
/// salon can be walked through.
class PlaceholderStep : public BaseGameStep {
public:
    void play(MovieClip& main) override {
        BaseGameStep::play(main);
        showNext();
    }
};

} // namespace pawkeep
