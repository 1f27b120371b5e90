#pragma once

#include "desktop/sound_library.h"
#include "platform/audio.h"

#include <utility>

namespace pawkeep {

/// Makes no sound, but knows the lengths, so that the game's sounds still complete on time.
class SilentAudio final : public Audio {
public:
    explicit SilentAudio(SoundLibrary library) : library_(std::move(library)) {}

    std::optional<double> length(const std::string& name) const override {
        return library_.length(name);
    }
    VoiceId start(const std::string&, int, double) override { return ++lastVoice_; }
    void setVolume(VoiceId, double) override {}
    void stop(VoiceId) override {}

private:
    SoundLibrary library_;
    VoiceId lastVoice_ = 0;
};

} // namespace pawkeep
