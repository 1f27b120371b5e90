#include "desktop/sdl_audio.h"

#include "desktop/mixer_channels.h"
#include "desktop/sdl_subsystem.h"
#include "desktop/silent_audio.h"
#include "runtime/trace.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace pawkeep {
namespace {

/// An open device is fed all the time, silence included, so it is closed after this much quiet.
constexpr std::chrono::seconds kQuietTime{5};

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
            post([=, this](MixerChannels& mixer) {
                if (auto problem = mixer.play(voice, sound->file, plays, volume)) {
                    const std::lock_guard lock(mutex_);
                    problems_.push_back(std::move(*problem));
                }
            });
        }
        return voice;
    }

    void setVolume(VoiceId voice, double volume) override {
        post([=](MixerChannels& mixer) { mixer.setVolume(voice, volume); });
    }

    void stop(VoiceId voice) override {
        post([=](MixerChannels& mixer) { mixer.stop(voice); });
    }

private:
    using Order = std::function<void(MixerChannels&)>;

    void post(Order order) {
        const std::lock_guard lock(mutex_);
        orders_.push_back(std::move(order));
        wake_.notify_one();
        // Tracing belongs to the game's thread.
        std::ranges::for_each(std::exchange(problems_, {}), trace);
    }

    void work(const std::stop_token& stop) {
        MixerChannels mixer;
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
        trace(noAudioDeviceMessage());
        return std::make_unique<SilentAudio>(std::move(library));
    }
    return std::make_unique<SdlAudio>(std::move(subsystem), std::move(library));
}

} // namespace pawkeep
