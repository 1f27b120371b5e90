#pragma once

#include "desktop/sound_library.h"
#include "platform/audio.h"

#include <memory>

namespace pawkeep {

/// The machine's speaker, or silence where it has none. Only the sounds that are playing are held
/// in memory, and the device is open only while there is something to hear.
std::unique_ptr<Audio> openAudio(SoundLibrary library);

} // namespace pawkeep
