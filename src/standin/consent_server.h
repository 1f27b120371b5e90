#pragma once

#include "standin/local_server.h"

#include <filesystem>

namespace pawkeep::standin {

/// The consent server's pages: "consent.php" answers a script request with the consent script and
/// takes the consent report; "privacy.mobile.html" is the privacy policy; "cookie.privacy.php"
/// says whether the EU notice bar is due, and what it says.
void addConsentRoutes(LocalServer& server, const std::filesystem::path& assetFolder);

} // namespace pawkeep::standin
