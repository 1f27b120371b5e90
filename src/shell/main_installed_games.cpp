/*
 * Forwards requests about installed games to the publisher client, and reports the storage rights
 * it holds as a line of text.
 */
#include "publisher/utils/app_group.h"
#include "publisher/utils/storage.h"
#include "publisher/velmora.h"
#include "shell/main.h"

namespace pawkeep {

void Main::setUpAppGroup() {
    AppGroup::init();
}

void Main::scanInstalledGames(const std::optional<std::string>& appIds,
                              const std::optional<std::string>& keys) {
    // A missing list is passed as an empty string, so the scan cannot tell missing from empty.
    VelMora::scanInstalledGames(appIds.value_or(""), keys.value_or(""));
}

void Main::reloadInstalledGamesRights() {
    if (StorageInstalledGames* games = VelMora::storageInstalledGames()) {
        games->loadStorageRights();
    }
}

std::string Main::installedGamesRights() const {
    const StorageInstalledGames* games = VelMora::storageInstalledGames();
    // Without a storage object the rights are unknown, which differs from "write false, read
    // false".
    if (games == nullptr) {
        return "unknown";
    }
    return std::string("write ") + (games->enabledWrite() ? "true" : "false") + ", read " +
           (games->enabledRead() ? "true" : "false");
}

} // namespace pawkeep
