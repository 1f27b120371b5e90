#pragma once

#include "runtime/runtime.h"
#include "runtime/sound/sound_mixer.h"

#include <map>

namespace pawkeep {

/// The sound service: effects by name, the background loop, and the mute state.
class MusicController : public Owner {
public:
    static constexpr int kEndless = -1;

    static MusicController& getInstance() { return runtime().services().obtain<MusicController>(); }

    /// While it is false everything plays at volume 0. The first write starts the loop.
    bool isRunning() const { return running_; }
    void setRunning(bool running);
    /// The running state at the last pause.
    bool previousSoundState() const { return previousSoundState_; }

    double soundVolume() const { return volume_; }
    /// Sets the service's volume and, when running, restarts the loop.
    void setBgSoundVolume(double volume);
    /// 0 pauses and 1 resumes.
    void muteSound(int value);

    /// Keeps the channel under the name, in place of an earlier one, which sounds on. With a count
    /// other than 0 and -1 the entry goes when the sound completes.
    void play(const std::string& soundName, int loop = kEndless);
    void playSound(const std::string& soundName, int loop = kEndless) { play(soundName, loop); }
    /// The same under another name, and silent about a sound that is missing.
    bool playKeySound(const std::string& soundName, const std::string& soundKey,
                      int loop = kEndless);

    void stop(const std::string& soundName);
    /// Stops the sound under the name, if it plays, and plays it once from its start.
    void playAfresh(const std::string& soundName);
    void stopSound(const std::string& soundName) { stop(soundName); }
    /// Leaves the loop alone.
    void stopAllSound();

    bool isActive(const std::string& soundName) const { return channels_.contains(soundName); }
    SoundChannel* getActiveChannel(const std::string& name) const;
    SoundChannel* getSoundChannel(const std::string& name) const { return getActiveChannel(name); }
    /// -1 without a channel.
    double getSoundVolume(const std::string& soundName) const;
    void setSoundVolume(const std::string& soundName, double volume);

private:
    double audible(double volume) const { return running_ ? volume : 0; }
    void restartLoop();
    void applyVolume();

    std::map<std::string, std::shared_ptr<SoundChannel>> channels_;
    std::shared_ptr<SoundChannel> loop_;
    double volume_ = 1;
    bool running_ = true;
    bool previousSoundState_ = false;
};

} // namespace pawkeep
