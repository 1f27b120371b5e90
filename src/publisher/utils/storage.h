#pragma once

#include "publisher/utils/app_group.h"
#include "runtime/storage/folders.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawkeep {

/// First folder of all the client's files, and the prefix of its shared store.
inline constexpr const char* STORAGE_DIRECTORY = "corvanta";

/// Where the app group keeps the installed-games list, and the shared folders are not used.
bool onAppleSystem();

/// Whether the empty probe file "support.tss" can be made in that folder of the documents.
bool probeDocuments(const std::string& folder);

/// The documents when the probe succeeded, else the application's own storage.
const Folder& cacheFolder(bool externalWrite);

/// Writes the file into that folder, or removes it where it can't be written (a text too long for
/// its file): no older copy then stays to be read in place of the newer one.
void writeElseRemove(bool externalWrite, std::string_view name, std::string_view text);

/// Whether a name read from outside can be a folder name of its own: it can't climb or descend.
bool isPlainName(std::string_view name);

/// The device record in the shared store "VelMora_data".
class Data {
public:
    static void save(const std::string& name, const std::optional<std::string>& value);
    /// Nothing when the key is absent; a stored none is an empty optional inside.
    static std::optional<std::optional<std::string>> load(const std::string& name);

    /// Settles the record before an authentication request. True when this created it.
    static bool settleDeviceRecord();
};

/// The maker's games installed on this device, as their per-game keys.
class StorageInstalledGames {
public:
    static constexpr const char* FILE_NAME = "installedGames.str";
    static constexpr const char* FILE_NAME_APP_GROUP = "installedGames";
    static constexpr int DIR_APP = 0;
    static constexpr int DIR_DOC = 1;
    static constexpr int DIR_USER = 2;
    static constexpr const char* DIRECTORY = "corvanta/installedList";

    explicit StorageInstalledGames(const std::string& key);

    void loadStorageRights();
    /// Adds the games of these package ids whose folders stand beside this game's.
    void retrieveInstalledGamesFromExternalFilesDir(const std::string& currentKey,
                                                    const std::string& appIds,
                                                    const std::string& appKeys);

    /// The list joined by ",".
    std::string istalledGames() const;
    const std::vector<std::string>& list() const { return list_; }
    bool enabledWrite() const { return writeRight_; }
    bool enabledRead() const { return readRight_; }

private:
    bool supportExternalWrite() const;
    const Folder* getStoragePlace(int place) const;
    void loadInstalledGames();
    std::optional<std::string> loadStringFile(int place) const;
    void addFromString(const std::optional<std::string>& text);
    void installedGamesAddThis(const std::string& key);
    void saveInstalledGames();

    bool externalWrite_ = false;
    bool writeRight_ = false;
    bool readRight_ = false;
    bool appGroupOn_ = false;
    std::vector<std::string> list_;
};

} // namespace pawkeep
