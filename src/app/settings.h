#pragma once

#include "app/options.h"
#include "desktop/curl_network.h"
#include "platform/build_settings.h"

#include <vector>

namespace pawkeep {

/// The build's settings with the options applied; a server without an address is left empty.
/// Throws for an address that is neither HTTPS nor loopback.
BuildSettings settingsFor(const Options& options);
std::vector<std::string*> serverAddresses(BuildSettings& settings);

/// Where every server is on this machine, nothing may leave it.
CurlNetwork::Options networkOptionsFor(const Options& options);

/// The folder that holds `assets/` and `sounds/`.
std::filesystem::path resourceFolder();

} // namespace pawkeep
