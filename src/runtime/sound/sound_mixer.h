#pragma once

#include "platform/audio.h"
#include "runtime/events/event_dispatcher.h"

namespace pawkeep {

/// One play of a sound. It sounds on whether or not anyone keeps it, and sends
/// `Event::SOUND_COMPLETE` when it ends by itself, not when it is stopped.
class SoundChannel : public EventDispatcher {
public:
    SoundChannel(Audio& audio, std::string name, int plays, double volume, double end);

    const std::string& name() const { return name_; }
    bool playing() const { return playing_; }
    double volume() const { return volume_; }
    void setVolume(double volume);
    void stop();

private:
    friend class SoundMixer;

    Audio& audio_;
    std::string name_;
    Audio::VoiceId voice_;
    double volume_;
    double end_;
    bool playing_ = true;
};

/// Plays the library's sounds, and times them by the game's clock.
class SoundMixer {
public:
    explicit SoundMixer(Audio& audio) : audio_(audio) {}
    ~SoundMixer() { stopAll(); }

    bool has(const std::string& name) const { return audio_.length(name).has_value(); }
    /// Plays it `plays` times, and at least once. Null when the library has no such sound.
    std::shared_ptr<SoundChannel> play(const std::string& name, int plays = 1, double volume = 1);
    void stopAll();

    /// The names of the channels that can be heard, oldest first.
    std::vector<std::string> sounding() const;

    void advanceTo(double now);

private:
    Audio& audio_;
    std::vector<std::shared_ptr<SoundChannel>> channels_;
    double now_ = 0;
};

} // namespace pawkeep
