/*
 * Plays sounds on a fixed set of mixer channels, each tied to the voice that started it. `play`
 * opens the device when needed, frees the channels whose sound has ended and takes the first free
 * one; later calls find the channel again by its voice. A device that fails to open the first time
 * is reported once and then left alone.
 */
#include "desktop/mixer_channels.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pawkeep {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

} // namespace

std::string noAudioDeviceMessage() {
    return std::string("No audio device, so the game plays silently: ") + SDL_GetError();
}

std::optional<std::string> MixerChannels::play(Audio::VoiceId voice,
                                               const std::filesystem::path& file, int plays,
                                               double volume) {
    if (noDevice_) {
        return std::nullopt;
    }
    if (!open()) {
        return noAudioDeviceMessage();
    }
    releaseEnded();
    // Having no voice marks a free channel. When all 32 are taken, the new sound is dropped
    // without a report.
    const int channel = channelOf(kNoVoice);
    if (channel == kChannelCount) {
        return std::nullopt;
    }
    Mix_Chunk* samples = Mix_LoadWAV(file.c_str());
    if (samples == nullptr) {
        return "The sound " + file.string() + " can't be played: " + Mix_GetError();
    }
    channels_[channel].voice = voice;
    channels_[channel].samples.reset(samples);
    // `setVolume` looks the channel up by its voice, so the voice has to be entered before this.
    setVolume(voice, volume);
    // SDL_mixer counts the repeats after the first playing: 3 plays pass 2, and 0 or less still
    // plays once.
    Mix_PlayChannel(channel, samples, std::max(plays, 1) - 1);
    return std::nullopt;
}

void MixerChannels::setVolume(Audio::VoiceId voice, double volume) {
    if (const int channel = channelOf(voice); open_ && channel != kChannelCount) {
        const long level = std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
        Mix_Volume(channel, static_cast<int>(level));
    }
}

void MixerChannels::stop(Audio::VoiceId voice) {
    if (const int channel = channelOf(voice); channel != kChannelCount) {
        channels_[channel] = {};
    }
}

void MixerChannels::closeIfQuiet() {
    releaseEnded();
    if (Mix_Playing(-1) == 0) {
        close();
    }
}

bool MixerChannels::open() {
    // The device takes the files' own format, so no sound grows by being converted.
    if (!open_ &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
        Mix_AllocateChannels(kChannelCount);
        open_ = everOpened_ = true;
    }
    // Only a device that never opened is given up. After one success, a failed reopening is tried
    // again with the next sound.
    noDevice_ = !everOpened_;
    return open_;
}

void MixerChannels::close() {
    // The samples are freed, and their channels halted, while the device is still open.
    channels_ = {};
    if (std::exchange(open_, false)) {
        Mix_CloseAudio();
    }
}

void MixerChannels::releaseEnded() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (Mix_Playing(channel) == 0) {
            channels_[channel] = {};
        }
    }
}

int MixerChannels::channelOf(Audio::VoiceId voice) const {
    return static_cast<int>(std::ranges::find(channels_, voice, &Channel::voice) -
                            channels_.begin());
}

} // namespace pawkeep
