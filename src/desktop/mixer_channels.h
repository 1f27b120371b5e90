#pragma once

#include "platform/audio.h"

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace pawkeep {

/// Why the game is silent, with SDL's own words.
std::string noAudioDeviceMessage();

/// SDL_mixer's device and channels: which voice plays on which channel. The device opens with the
/// first sound and closes when all is quiet. Used from one thread only.
class MixerChannels {
public:
    static constexpr int kChannelCount = 32;

    ~MixerChannels() { close(); }

    bool isOpen() const { return open_; }

    /// Answers what went wrong, if that is worth reporting.
    std::optional<std::string> play(Audio::VoiceId voice, const std::filesystem::path& file,
                                    int plays, double volume);
    void setVolume(Audio::VoiceId voice, double volume);
    void stop(Audio::VoiceId voice);
    void closeIfQuiet();

private:
    static constexpr Audio::VoiceId kNoVoice = 0;

    struct Channel {
        Audio::VoiceId voice = kNoVoice;
        /// Freeing the samples also halts the channel.
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples{nullptr, Mix_FreeChunk};
    };

    bool open();
    void close();
    void releaseEnded();
    /// kChannelCount when no channel has the voice.
    int channelOf(Audio::VoiceId voice) const;

    std::array<Channel, kChannelCount> channels_;
    bool open_ = false;
    bool everOpened_ = false;
    bool noDevice_ = false;
};

} // namespace pawkeep
