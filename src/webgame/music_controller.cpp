/*
 * Plays effects and one background loop through the runtime's mixer, and keeps the effects'
 * channels by key so that they can be stopped or changed later. Volume and running state are held
 * apart; audible() joins them into what a channel gets.
 */
#include "webgame/music_controller.h"

#include "runtime/trace.h"

#include <limits>

namespace pawkeep {
namespace {

constexpr const char* kLoopName = "BgMusic";
constexpr int kLoopRepeats = 9999;

} // namespace

void MusicController::setRunning(bool running) {
    // Without the loop in the library nothing changes, not even running_, and loop_ is not
    // touched.
    if (!runtime().sounds().has(kLoopName)) {
        return;
    }
    running_ = running;
    // The first call starts the loop even when it switches the sound off; it then plays at volume
    // 0.
    if (!loop_) {
        restartLoop();
    }
    loop_->setVolume(audible(volume_));
    applyVolume();
}

void MusicController::setBgSoundVolume(double volume) {
    volume_ = volume;
    // While the sound is off the loop is left alone; setRunning gives it the new volume later.
    if (running_) {
        restartLoop();
    }
    applyVolume();
}

void MusicController::muteSound(int value) {
    // A pause records running_ without changing it. If the sound was off at the pause, or there
    // was no pause yet, a resume does nothing.
    if (value == 0) {
        previousSoundState_ = running_;
    }
    if (previousSoundState_) {
        setBgSoundVolume(value);
    }
}

void MusicController::restartLoop() {
    if (loop_) {
        loop_->stop();
    }
    loop_ = runtime().sounds().play(kLoopName, kLoopRepeats, audible(volume_));
}

void MusicController::applyVolume() {
    for (const auto& [name, channel] : channels_) {
        channel->setVolume(audible(volume_));
    }
}

void MusicController::play(const std::string& soundName, int loop) {
    if (!playKeySound(soundName, soundName, loop)) {
        trace("soundError:" + soundName);
    }
}

bool MusicController::playKeySound(const std::string& soundName, const std::string& soundKey,
                                   int loop) {
    const int plays = loop == kEndless ? std::numeric_limits<int>::max() : loop;
    const std::shared_ptr<SoundChannel> channel =
        runtime().sounds().play(soundName, plays, audible(volume_));
    if (!channel) {
        return false;
    }
    if (loop != 0 && loop != kEndless) {
        // The entry is found by its channel, not its key, because the key may hold a newer channel
        // by now.
        channel->addEventListener(Event::SOUND_COMPLETE, this, [this, ended = channel.get()] {
            std::erase_if(channels_,
                          [&](const auto& entry) { return entry.second.get() == ended; });
        });
    }
    channels_[soundKey.empty() ? soundName : soundKey] = channel;
    return true;
}

void MusicController::stop(const std::string& soundName) {
    // An unknown name yields an empty node, and nothing happens.
    if (const auto entry = channels_.extract(soundName)) {
        entry.mapped()->stop();
    }
}

void MusicController::playAfresh(const std::string& soundName) {
    stop(soundName);
    play(soundName, 1);
}

void MusicController::stopAllSound() {
    for (const auto& [name, channel] : channels_) {
        channel->stop();
    }
    channels_.clear();
}

SoundChannel* MusicController::getActiveChannel(const std::string& name) const {
    const auto found = channels_.find(name);
    return found == channels_.end() ? nullptr : found->second.get();
}

double MusicController::getSoundVolume(const std::string& soundName) const {
    // This is the volume as heard, so it is 0 for a channel silenced by setRunning(false).
    const SoundChannel* channel = getActiveChannel(soundName);
    return channel != nullptr ? channel->volume() : -1;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes a channel of the service
void MusicController::setSoundVolume(const std::string& soundName, double volume) {
    // This lasts only until the next applyVolume, which puts the service's volume on every kept
    // channel.
    if (SoundChannel* channel = getActiveChannel(soundName)) {
        channel->setVolume(audible(volume));
    }
}

} // namespace pawkeep
