#pragma once

#include "desktop/window.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pawkeep {

/// How one run is started.
struct Options {
    std::filesystem::path dataFolder;
    /// The device's language; without one, the user's own.
    std::optional<std::string> language;
    /// The device's maker, in place of that of the phone the stand-ins behave like. Only tests set
    /// it, to play another kind of device.
    std::optional<std::string> manufacturer;
    std::optional<WindowSize> size;
    std::optional<std::uint64_t> seed;
    bool offline = false;
    bool noAds = false;
    /// The base address of all servers, in place of the build's.
    std::string server;
};

/// Reads the value of `--size`, such as "1280x768". Throws CLI::ValidationError for anything else.
WindowSize windowSizeFrom(const std::string& text);

/// Reads the command line and runs the program with it. Gives the exit status: help and mistakes
/// are printed, and so is an error that the program lets out.
int runWithOptions(int argc, char** argv, const std::string& description,
                   void (*program)(const Options&));

} // namespace pawkeep
