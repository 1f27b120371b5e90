/*
 * Plays named sounds and reckons their ends from the time it is given, without asking the device.
 * `play` stores the end in the channel; `advanceTo` sends `Event::SOUND_COMPLETE` once it has
 * passed, then drops the channels that no longer play, among them those that were stopped, which
 * get no event.
 */
#include "runtime/sound/sound_mixer.h"

#include <algorithm>
#include <utility>

namespace pawkeep {

// The voice starts from `name_`, as `name` is moved from by then, so `name_` must be declared
// before `voice_`.
SoundChannel::SoundChannel(Audio& audio, std::string name, int plays, double volume, double end)
    : audio_(audio), name_(std::move(name)), voice_(audio.start(name_, plays, volume)),
      volume_(volume), end_(end) {}

void SoundChannel::setVolume(double volume) {
    volume_ = volume;
    audio_.setVolume(voice_, volume);
}

void SoundChannel::stop() {
    if (std::exchange(playing_, false)) {
        audio_.stop(voice_);
    }
}

std::shared_ptr<SoundChannel> SoundMixer::play(const std::string& name, int plays, double volume) {
    const std::optional<double> length = audio_.length(name);
    if (!length) {
        return nullptr;
    }
    // Zero or fewer plays count as one. A length of 400 played 3 times from 1000 ends at 2200.
    plays = std::max(plays, 1);
    return channels_.emplace_back(
        std::make_shared<SoundChannel>(audio_, name, plays, volume, now_ + *length * plays));
}

void SoundMixer::stopAll() {
    for (const auto& channel : channels_) {
        channel->stop();
    }
}

std::vector<std::string> SoundMixer::sounding() const {
    std::vector<std::string> names;
    for (const auto& channel : channels_) {
        if (channel->playing() && channel->volume() > 0) {
            names.push_back(channel->name());
        }
    }
    return names;
}

void SoundMixer::advanceTo(double now) {
    // Set before the handlers run, so that a sound they start is reckoned from this frame.
    now_ = now;
    const auto ends = [now](const std::shared_ptr<SoundChannel>& channel) {
        return channel->playing_ && channel->end_ <= now;
    };
    // Most frames end no sound. Those that do copy the channels, as handlers may start others.
    if (std::ranges::any_of(channels_, ends)) {
        const std::vector<std::shared_ptr<SoundChannel>> present = channels_;
        for (const auto& channel : present) {
            // Asked again for each channel, as an earlier handler may have stopped this one.
            if (ends(channel)) {
                // The speaker lags a little, so the voice is left to ring out.
                channel->playing_ = false;
                channel->dispatchEvent(Event::SOUND_COMPLETE);
            }
        }
    }
    std::erase_if(channels_, [](const auto& channel) { return !channel->playing(); });
}

} // namespace pawkeep
