#pragma once

#include <filesystem>
#include <string>

namespace pawkeep::standin {

class LocalServer;

/// Routes that stand in for the publisher's platform: every request of its protocol, and the
/// made-up games of assets/server/publisher with their icons, creatives, banner backgrounds, frame
/// and store pages, all drawn from the game's own pictures.
void addPublisherRoutes(LocalServer& server, const std::filesystem::path& assetFolder,
                        const std::string& key);

} // namespace pawkeep::standin
