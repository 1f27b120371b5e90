#pragma once

#include "platform/audio.h"
#include "platform/network.h"
#include "platform/system.h"

#include <filesystem>

namespace pawkeep {

/// Everything that the game needs of the machine it runs on. It must outlive the game.
struct Device {
    Audio& audio;
    Network& network;
    System& system;
    /// The only folder that the game writes to.
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
};

} // namespace pawkeep
