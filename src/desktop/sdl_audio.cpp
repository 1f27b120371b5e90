#include "desktop/sdl_audio.h"

#include "desktop/sdl_subsystem.h"
#include "desktop/silent_audio.h"
#include "runtime/trace.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace pawkeep {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
/// An open device is fed all the time, silence included, so it is closed after this much quiet.
constexpr std::chrono::seconds kQuietTime{5};

std::string noDeviceMessage() {
    return std::string("No audio device, so the game plays silently: ") + SDL_GetError();
}

/// SDL_mixer's device and channels.
class Mixer {
public:
    ~Mixer() { close(); }

    bool isOpen() const { return open_; }

    /// Answers what went wrong, if that is worth reporting.
    std::optional<std::string> play(Audio::VoiceId voice, const std::filesystem::path& file,
                                    int plays, double volume) {
        if (noDevice_) {
            return std::nullopt;
        }
        if (!open()) {
            return noDeviceMessage();
        }
        releaseEnded();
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
        setVolume(voice, volume);
        Mix_PlayChannel(channel, samples, std::max(plays, 1) - 1);
        return std::nullopt;
    }

    void setVolume(Audio::VoiceId voice, double volume) {
        if (const int channel = channelOf(voice); open_ && channel != kChannelCount) {
            const long level = std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
            Mix_Volume(channel, static_cast<int>(level));
        }
    }

    void stop(Audio::VoiceId voice) {
        if (const int channel = channelOf(voice); channel != kChannelCount) {
            channels_[channel] = {};
        }
    }

    void closeIfQuiet() {
        releaseEnded();
        if (Mix_Playing(-1) == 0) {
            close();
        }
    }

private:
    static constexpr Audio::VoiceId kNoVoice = 0;

    struct Channel {
        Audio::VoiceId voice = kNoVoice;
        /// Freeing the samples also halts the channel.
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples{nullptr, Mix_FreeChunk};
    };

    bool open() {
        // The device takes the files' own format, so no sound grows by being converted.
        if (!open_ &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
            Mix_AllocateChannels(kChannelCount);
            open_ = everOpened_ = true;
        }
        noDevice_ = !everOpened_;
        return open_;
    }

    void close() {
        channels_ = {};
        if (std::exchange(open_, false)) {
            Mix_CloseAudio();
        }
    }

    void releaseEnded() {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (Mix_Playing(channel) == 0) {
                channels_[channel] = {};
            }
        }
    }

    /// kChannelCount when no channel has the voice.
    int channelOf(Audio::VoiceId voice) const {
        return static_cast<int>(std::ranges::find(channels_, voice, &Channel::voice) -
                                channels_.begin());
    }

    std::array<Channel, kChannelCount> channels_;
    bool open_ = false;
    bool everOpened_ = false;
    bool noDevice_ = false;
};

/// Works the mixer from a thread of its own, since opening a device can take several frames.
class SdlAudio final : public Audio {
public:
    SdlAudio(std::unique_ptr<SdlSubsystem> subsystem, SoundLibrary library)
        : subsystem_(std::move(subsystem)), library_(std::move(library)),
          worker_([this](const std::stop_token& stop) {
              work(stop);
              // SDL frees a thread's error text by itself only for threads that it started.
              SDL_TLSCleanup();
          }) {}

    std::optional<double> length(const std::string& name) const override {
        return library_.length(name);
    }

    VoiceId start(const std::string& name, int plays, double volume) override {
        const VoiceId voice = ++lastVoice_;
        if (const SoundLibrary::Sound* sound = library_.find(name)) {
            post([=, this](Mixer& mixer) {
                if (auto problem = mixer.play(voice, sound->file, plays, volume)) {
                    const std::lock_guard lock(mutex_);
                    problems_.push_back(std::move(*problem));
                }
            });
        }
        return voice;
    }

    void setVolume(VoiceId voice, double volume) override {
        post([=](Mixer& mixer) { mixer.setVolume(voice, volume); });
    }

    void stop(VoiceId voice) override {
        post([=](Mixer& mixer) { mixer.stop(voice); });
    }

private:
    using Order = std::function<void(Mixer&)>;

    void post(Order order) {
        const std::lock_guard lock(mutex_);
        orders_.push_back(std::move(order));
        wake_.notify_one();
        // Tracing belongs to the game's thread.
        std::ranges::for_each(std::exchange(problems_, {}), trace);
    }

    void work(const std::stop_token& stop) {
        Mixer mixer;
        while (!stop.stop_requested()) {
            const std::vector<Order> orders = awaitOrders(stop, mixer.isOpen());
            for (const Order& order : orders) {
                order(mixer);
            }
            if (orders.empty() && mixer.isOpen()) {
                mixer.closeIfQuiet();
            }
        }
    }

    std::vector<Order> awaitOrders(const std::stop_token& stop, bool deviceIsOpen) {
        std::unique_lock lock(mutex_);
        const auto any = [this] { return !orders_.empty(); };
        if (deviceIsOpen) {
            wake_.wait_for(lock, stop, kQuietTime, any);
        } else {
            wake_.wait(lock, stop, any);
        }
        return std::exchange(orders_, {});
    }

    std::unique_ptr<SdlSubsystem> subsystem_;
    SoundLibrary library_;
    VoiceId lastVoice_ = 0;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<Order> orders_;
    std::vector<std::string> problems_;
    /// Last, so that it ends before anything that it uses.
    std::jthread worker_;
};

} // namespace

std::unique_ptr<Audio> openAudio(SoundLibrary library) {
    auto subsystem = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    if (!subsystem->running()) {
        trace(noDeviceMessage());
        return std::make_unique<SilentAudio>(std::move(library));
    }
    return std::make_unique<SdlAudio>(std::move(subsystem), std::move(library));
}

} // namespace pawkeep
