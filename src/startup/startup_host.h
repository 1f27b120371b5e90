#pragma once

#include <optional>
#include <string>

namespace pawkeep {

/// What start-up needs of the application root, which stands above it.
class StartupHost {
public:
    virtual ~StartupHost() = default;

    /// While it is set, a loss of focus is expected and brings no resume screen.
    virtual void setPreloaderActive(bool active) = 0;
    /// The consent script has come: its popups take the screen.
    virtual void hideLoadingBar() = 0;
    /// Consent is settled: the bar comes back on its first frame with its texts.
    virtual void showLoadingBar() = 0;
    /// The store that the publisher's games share.
    virtual void setUpAppGroup() = 0;
    /// Comma lists of the sibling games' ids and keys; nothing unless both are non-empty.
    virtual void scanInstalledGames(const std::optional<std::string>& appIds,
                                    const std::optional<std::string>& keys) = 0;
    /// The publisher's installed-games store reads its rights again.
    virtual void reloadInstalledGamesRights() = 0;
    /// Builds the network watcher, just before "CONSENT_ACQUIRE".
    virtual void makeNetworkWatcher() = 0;
    /// For the summary after the consent button: the installed-games store's rights.
    virtual std::string installedGamesRights() const = 0;
};

} // namespace pawkeep
