#pragma once

#include <string>

namespace pawkeep {

/// What is fixed when the game is built (cmake/Settings.cmake). A service of the runtime.
struct BuildSettings {
    /// Base addresses without a final slash. One that is not set is the local server's.
    std::string consentServer;
    std::string publisherServer;
    std::string gamesSiteServer;
};

} // namespace pawkeep
