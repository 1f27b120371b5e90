#pragma once

#include "runtime/sound/sound_mixer.h"
#include "support/test_game.h"

#include <string>

namespace pawkeep::test {

/// Counts how often a sound of the sound service starts. Look after every frame.
class PlayCounter {
public:
    explicit PlayCounter(std::string sound) : sound_(std::move(sound)) {}

    void look();
    int plays() const { return plays_; }

private:
    std::string sound_;
    Handle<SoundChannel> last_;
    int plays_ = 0;
};

/// Whether the sound can be heard now.
bool sounding(TestGame& game, const std::string& sound);

} // namespace pawkeep::test
