/*
 * Keeps two things on the device: the record of the device id, and the list of the maker's
 * installed games. Consent decides whether either may be read or written, and the methods check it
 * before they touch a store. The list is kept either in the app group alone, or in up to three
 * folders and a shared store at once; loading merges those copies, and saving writes the merged
 * list back to them. StorageInstalledGames does this in its constructor, where the order of the
 * steps matters.
 */
#include "publisher/utils/storage.h"

#include "publisher/publisher_consent.h"
#include "publisher/utils/split.h"
#include "runtime/runtime.h"
#include "runtime/storage/store.h"
#include "runtime/storage/stores.h"
#include "runtime/trace.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace pawkeep {
namespace {

constexpr const char* kProbeFile = "support.tss";
constexpr const char* kDeviceStore = "VelMora_data";
constexpr const char* kDeviceKey = "UDID";
constexpr const char* kListField = "list";
// Shorter entries are dropped on loading: of "ab,abc" only "abc" is kept. This also removes the
// empty parts that splitAt() returns for doubled commas.
constexpr std::size_t kShortestKey = 3;

void log(const std::string& line) {
    trace("[VELMORA] [StorageInstalledGames] " + line);
}

// The counterpart of splitAt() with ','. An item that held a comma itself would come back as two.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ",") + item;
    }
    return text;
}

/// Where this game's own external files lie; the folders of the maker's other games stand beside
/// it.
std::string externalFilesFolder() {
    // For the package "com.a.b" this gives "Android/data/com.a.b/files" below the documents
    // folder.
    const std::string& package = runtime().system().facts().applicationId;
    return (runtime().folders().documents.path() / "Android" / "data" / package / "files").string();
}

} // namespace

// The search is case-sensitive and matches anywhere in the manufacturer's text.
bool onAppleSystem() {
    const std::string& maker = runtime().system().facts().manufacturer;
    return maker.find("Mac") != std::string::npos || maker.find("iOS") != std::string::npos;
}

// The probe file is left in place, so a later probe writes over it.
bool probeDocuments(const std::string& folder) {
    return runtime().folders().documents.writeBytes(folder + "/" + kProbeFile, "");
}

const Folder& cacheFolder(bool externalWrite) {
    return externalWrite ? runtime().folders().documents : runtime().folders().applicationStorage;
}

void writeElseRemove(bool externalWrite, std::string_view name, std::string_view text) {
    const Folder& folder = cacheFolder(externalWrite);
    if (!folder.writeString(name, text)) {
        folder.remove(name);
    }
}

// An empty name would stand for the parent folder itself and "." for the same folder, so both are
// refused. Two dots in a row are refused anywhere, even in "a..b", while "com.a.b" passes.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos && name.find("..") == name.npos;
}

// A none is stored as a null under the key and does not remove it, because settleDeviceRecord()
// takes an absent key for a new installation.
void Data::save(const std::string& name, const std::optional<std::string>& value) {
    Store& store = runtime().stores().open(kDeviceStore);
    if (value) {
        store.setText(name, *value);
    } else {
        store.setNull(name);
    }
    store.flush();
}

// The outer optional tells whether the key is there, the inner one whether it holds a text.
// Callers must keep the two apart.
std::optional<std::optional<std::string>> Data::load(const std::string& name) {
    const Store& store = runtime().stores().open(kDeviceStore);
    if (!store.has(name)) {
        return std::nullopt;
    }
    return store.getText(name);
}

// Without storage consent nothing is read or written, and the result is false. Otherwise an absent
// key means a first run and is filled at once, even with a none, so that the next call returns
// false. A tracking id that has changed or been withdrawn since then replaces the stored one
// without counting as an installation.
bool Data::settleDeviceRecord() {
    const PublisherConsent& consent = publisherConsent();
    if (!consent.storageSupported()) {
        return false;
    }
    const std::optional<std::string> tracking = consent.trackingId();
    bool install = false;
    if (!load(kDeviceKey)) {
        install = true;
        save(kDeviceKey, tracking);
        trace("[VELMORA] Registered Device");
    }
    // The tracking id is wrapped in an outer optional so that a none compares equal to a stored
    // null and not to an absent key.
    if (load(kDeviceKey) != std::optional<std::optional<std::string>>(tracking)) {
        save(kDeviceKey, tracking);
    }
    return install;
}

// The rights come first, since the probe and the loading depend on them, and the probe before
// loading, since it decides which folders are read. The key is added last: adding saves the list,
// and doing so before loading would write a list of this one key over the stored ones.
StorageInstalledGames::StorageInstalledGames(const std::string& key) {
    loadStorageRights();
    externalWrite_ = supportExternalWrite();
    loadInstalledGames();
    installedGamesAddThis(key);
}

void StorageInstalledGames::loadStorageRights() {
    if (AppGroup::exists() && AppGroup::instance().isEnabled()) {
        appGroupOn_ = true;
    }
    const PublisherConsent& consent = publisherConsent();
    writeRight_ = consent.createPersonalisedAdsSupported();
    readRight_ = consent.selectPersonalisedAdsSupported();
    log(std::string("app group ") + (appGroupOn_ ? "on" : "off") + ", write " +
        (writeRight_ ? "allowed" : "refused") + ", read " + (readRight_ ? "allowed" : "refused"));
}

// The probe stands last in the chain, so no file is made without the write right or on an Apple
// system.
bool StorageInstalledGames::supportExternalWrite() const {
    return writeRight_ && !onAppleSystem() && probeDocuments(DIRECTORY);
}

// Null means that the place is not in use. The application's own storage is available in each
// case, the other two only after a successful probe.
const Folder* StorageInstalledGames::getStoragePlace(int place) const {
    const Folders& folders = runtime().folders();
    if (externalWrite_ && place == DIR_DOC) {
        return &folders.documents;
    }
    if (externalWrite_ && place == DIR_USER) {
        return &folders.user;
    }
    return place == DIR_APP ? &folders.applicationStorage : nullptr;
}

void StorageInstalledGames::loadInstalledGames() {
    if (!readRight_) {
        return;
    }
    list_.clear();
    // The app group replaces the other sources and is not merged with them.
    if (appGroupOn_) {
        addFromString(AppGroup::instance().getKeyValue(FILE_NAME_APP_GROUP));
        return;
    }
    for (const int place : {DIR_APP, DIR_DOC, DIR_USER}) {
        addFromString(loadStringFile(place));
    }
    addFromString(runtime().stores().open(DIRECTORY).getText(kListField));
}

// An empty text means that there is nothing to read, and a none that the place is not in use;
// addFromString() skips both.
std::optional<std::string> StorageInstalledGames::loadStringFile(int place) const {
    if (!readRight_) {
        return "";
    }
    const Folder* folder = getStoragePlace(place);
    if (folder == nullptr) {
        return std::nullopt;
    }
    const std::string name = std::string(DIRECTORY) + "/" + FILE_NAME;
    if (!folder->exists(name)) {
        return "";
    }
    return folder->readString(name);
}

// Taken from the last to the first, so each load turns a source round.
void StorageInstalledGames::addFromString(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return;
    }
    const std::vector<std::string> items = splitAt(*text, ',');
    // The index is unsigned, so it is tested before it is lowered and the loop ends cleanly at 0.
    // "abc,def" is added as "def", then "abc".
    for (std::size_t i = items.size(); i-- > 0;) {
        const std::string& item = items[i];
        if (item.size() >= kShortestKey && std::ranges::find(list_, item) == list_.end()) {
            list_.push_back(item);
        }
    }
}

// A key that is already listed causes no write, so the files are written only when the list grows.
void StorageInstalledGames::installedGamesAddThis(const std::string& key) {
    if (!writeRight_ || std::ranges::find(list_, key) != list_.end()) {
        return;
    }
    list_.push_back(key);
    saveInstalledGames();
}

void StorageInstalledGames::saveInstalledGames() {
    if (!writeRight_) {
        return;
    }
    const std::string text = joined(list_);
    if (appGroupOn_) {
        const bool stored = AppGroup::instance().setKeyValue(FILE_NAME_APP_GROUP, text);
        log(std::string("app group ") + (stored ? "stored" : "did not store") + " the list");
        return;
    }
    const std::string name = std::string(DIRECTORY) + "/" + FILE_NAME;
    for (const int place : {DIR_APP, DIR_DOC, DIR_USER}) {
        const Folder* folder = getStoragePlace(place);
        // A place that fails is logged and the rest are still written, since loading merges
        // whatever copies exist.
        if (folder != nullptr && !folder->writeString(name, text)) {
            log("could not write " + (folder->path() / name).string());
        }
    }
    Store& store = runtime().stores().open(DIRECTORY);
    store.setText(kListField, text);
    store.flush();
}

std::string StorageInstalledGames::istalledGames() const {
    return joined(list_);
}

// Finds other games by looking for their folders beside this game's. Ids and keys are paired by
// position, and this game's own id is then located in its files path to learn the parent folder.
// With own path ".../data/com.a.b/files" and current id "com.a.b" the parent is ".../data/", so
// "com.a.c" is looked for as ".../data/com.a.c". Needs both rights, as the result is stored.
void StorageInstalledGames::retrieveInstalledGamesFromExternalFilesDir(
    const std::string& currentKey, const std::string& appIds, const std::string& appKeys) {
    if (!writeRight_ || !readRight_) {
        return;
    }
    const std::vector<std::string> ids = splitAt(appIds, ',');
    const std::vector<std::string> keys = splitAt(appKeys, ',');
    std::map<std::string, std::string> packageByKey;
    // Surplus entries of the longer list are ignored, and a key given twice keeps its last id.
    for (std::size_t i = 0; i < ids.size() && i < keys.size(); ++i) {
        packageByKey[keys[i]] = ids[i];
    }
    const std::string own = externalFilesFolder();
    const auto current = packageByKey.find(currentKey);
    // An empty id would be found at position 0 and leave an empty parent, so the folders would be
    // looked up relative to the working directory.
    if (current == packageByKey.end() || current->second.empty()) {
        return;
    }
    const std::size_t at = own.find(current->second);
    if (at == std::string::npos) {
        return;
    }
    const std::string parent = own.substr(0, at);
    for (const auto& [key, package] : packageByKey) {
        // A package id names one folder beside ours, and nothing further away.
        std::error_code error;
        // With the error code, a folder that can't be examined counts as absent and throws
        // nothing.
        if (isPlainName(package) && std::filesystem::is_directory(parent + package, error)) {
            installedGamesAddThis(key);
        }
    }
}

} // namespace pawkeep
