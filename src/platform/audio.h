#pragma once

#include <optional>
#include <string>

namespace pawkeep {

/// The speaker and the library of sounds. The game's own clock decides when a sound is complete,
/// so a device that makes no sound needs to know only the lengths.
class Audio {
public:
    using VoiceId = int;

    virtual ~Audio() = default;

    /// The length of one play in milliseconds; nothing when the library has no such sound.
    virtual std::optional<double> length(const std::string& name) const = 0;

    /// Plays the sound `plays` times over, at a volume from 0 to 1.
    virtual VoiceId start(const std::string& name, int plays, double volume) = 0;

    /// These two ignore a voice that has ended.
    virtual void setVolume(VoiceId voice, double volume) = 0;
    virtual void stop(VoiceId voice) = 0;
};

} // namespace pawkeep
