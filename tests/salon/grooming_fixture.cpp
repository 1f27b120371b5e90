#include "salon/grooming_fixture.h"

#include "webgame/music_controller.h"

#include <algorithm>

namespace pawkeep::test {

void PlayCounter::look() {
    SoundChannel* now = MusicController::getInstance().getActiveChannel(sound_);
    if (now != nullptr && last_.get() != now) {
        ++plays_;
        last_ = now;
    }
}

bool sounding(TestGame& game, const std::string& sound) {
    return std::ranges::count(game.runtime().sounds().sounding(), sound) > 0;
}

} // namespace pawkeep::test
