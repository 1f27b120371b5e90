#include "publisher/more_games_app.h"

#include "publisher/construct/more_games_view.h"
#include "publisher/publisher_consent.h"
#include "publisher/utils/picture_fetch.h"
#include "publisher/utils/split.h"
#include "publisher/utils/storage.h"
#include "publisher/velmora.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"

#include <algorithm>

namespace pawkeep {
namespace {

constexpr int kQueueStep = 30;

int digitAt(std::string_view stamp, std::size_t index) {
    if (index >= stamp.size() || stamp[index] < '0' || stamp[index] > '9') {
        return 0;
    }
    return stamp[index] - '0';
}

bool isWholeNumber(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The folder of an entry, from a stored key: two whole numbers, so it can't lead anywhere else.
std::optional<std::string> entryFolderOf(std::string_view key) {
    const std::size_t cut = key.find('_');
    if (cut == std::string_view::npos || !isWholeNumber(key.substr(0, cut)) ||
        !isWholeNumber(key.substr(cut + 1))) {
        return std::nullopt;
    }
    return std::string(key.substr(0, cut)) + "/" + std::string(key.substr(cut + 1));
}

std::string entryFolderOf(const GameRecord& record) {
    return std::to_string(record.campaignId) + "/" + std::to_string(record.idGame);
}

std::shared_ptr<GameInfo> entryOf(const GameRecord& record) {
    auto entry = std::make_shared<GameInfo>();
    entry->record = record;
    entry->icon_loaded = record.iconLoaded;
    return entry;
}

} // namespace

bool isNewVersion(std::string_view fresh, std::string_view stored) {
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const int newer = digitAt(fresh, i);
        const int older = digitAt(stored, i);
        if (newer != older) {
            return newer > older;
        }
    }
    return false;
}

MoreGamesApp::MoreGamesApp(std::string key, OnClick onClick)
    : key_(std::move(key)), view_(std::make_unique<MoreGamesView>(*this, std::move(onClick))) {
    externalWrite_ = storage() && probeDocuments(std::string(STORAGE_DIRECTORY) + "/moreApps");
    loadStoredList();
    runtime().stage().addEventListener(Event::ENTER_FRAME, this, &MoreGamesApp::driveIcons);
}

MoreGamesApp::~MoreGamesApp() = default;

bool MoreGamesApp::storage() const {
    return publisherConsent().storageSupported();
}

std::string MoreGamesApp::folder() const {
    return std::string(STORAGE_DIRECTORY) + "/moreApps/";
}

void MoreGamesApp::loadStoredList() {
    if (!storage()) {
        return;
    }
    const Folder& files = cacheFolder(externalWrite_);
    const std::optional<std::string> list = files.readString(folder() + "list_" + key_ + ".jsn");
    if (!list || list->empty()) {
        return;
    }
    for (const std::string& key : splitAt(*list, ',')) {
        const std::optional<std::string> place = entryFolderOf(key);
        if (!place || entries_.contains(key)) {
            continue;
        }
        const std::optional<std::string> text = files.readString(folder() + *place + "/info.jsn");
        const std::optional<nlohmann::json> object = text ? readObject(*text) : std::nullopt;
        const std::optional<GameRecord> record = object ? gameRecordOf(*object) : std::nullopt;
        if (!record) {
            continue;
        }
        const std::shared_ptr<GameInfo> entry = entryOf(*record);
        if (entry->icon_loaded) {
            loadIconFromCache(entry);
        } else {
            toIconLoaderNeedArr(entry);
        }
        entries_[key] = entry;
        viewList_.push_back(key);
    }
    VelMora::setMoreGamesEnable(!viewList_.empty());
}

void MoreGamesApp::newGamesListFromServer(const MoreGamesList& list) {
    bool changed = false;
    std::vector<std::string> serverKeys;
    for (const GameRecord& record : list.games) {
        const std::string key = entryKey(record);
        if (std::ranges::find(serverKeys, key) != serverKeys.end()) {
            continue;
        }
        serverKeys.push_back(key);
        const auto stored = entries_.find(key);
        if (stored == entries_.end()) {
            changed = true;
            const std::shared_ptr<GameInfo> entry = entryOf(record);
            entry->icon_loaded = true;
            entries_[key] = entry;
            loadIconFromCache(entry);
        } else if (isNewVersion(record.iconLastUpdate, stored->second->record.iconLastUpdate) ||
                   record.featured != stored->second->record.featured) {
            changed = true;
            std::erase(iconQueue_, stored->second);
            stored->second = entryOf(record);
            toIconLoaderNeedArr(stored->second);
        }
    }
    changed = changed || std::ranges::any_of(entries_, [&](const auto& entry) {
                  return std::ranges::find(serverKeys, entry.first) == serverKeys.end();
              });
    if (changed) {
        writeList(serverKeys);
    }
    for (const std::string& key : serverKeys) {
        if (std::ranges::find(viewList_, key) == viewList_.end()) {
            viewList_.push_back(key);
        }
    }
    redraw();
}

void MoreGamesApp::writeList(const std::vector<std::string>& keys) const {
    if (!storage()) {
        return;
    }
    std::string text;
    for (const std::string& key : keys) {
        text += (text.empty() ? "" : ",") + key;
    }
    // A list too long for its file is still shown; it is only not kept.
    writeElseRemove(externalWrite_, folder() + "list_" + key_ + ".jsn", text);
}

void MoreGamesApp::writeEntry(const GameInfo& entry) const {
    if (storage()) {
        cacheFolder(externalWrite_)
            .writeString(folder() + entryFolderOf(entry.record) + "/info.jsn",
                         toJson(entry.record).dump());
    }
}

const std::shared_ptr<GameInfo>* MoreGamesApp::getGameInfo(int index) const {
    if (index < 0 || index >= static_cast<int>(viewList_.size())) {
        return nullptr;
    }
    const auto found = entries_.find(viewList_[index]);
    return found != entries_.end() ? &found->second : nullptr;
}

void MoreGamesApp::loadIconFromCache(const std::shared_ptr<GameInfo>& entry) {
    std::shared_ptr<const Raster> icon;
    if (storage()) {
        icon = decodeCached(cacheFolder(externalWrite_)
                                .readBytes(folder() + entryFolderOf(entry->record) + "/ico.ibm"));
    }
    if (!icon) {
        entry->icon_loaded = false;
        toIconLoaderNeedArr(entry);
        return;
    }
    entry->icon_bmp = std::move(icon);
    redraw();
}

void MoreGamesApp::toIconLoaderNeedArr(const std::shared_ptr<GameInfo>& entry) {
    if (entry->icon_loaded || std::ranges::find(iconQueue_, entry) != iconQueue_.end()) {
        return;
    }
    iconQueue_.push_back(entry);
    entry->icon_load_timer = static_cast<int>((1 + iconQueue_.size()) * kQueueStep / 2);
}

void MoreGamesApp::driveIcons() {
    for (std::size_t i = iconQueue_.size(); i-- > 0;) {
        const std::shared_ptr<GameInfo> entry = iconQueue_[i];
        if (entry->icon_loaded) {
            iconQueue_.erase(iconQueue_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (--entry->icon_load_timer <= 0) {
            ++entry->icon_load_try;
            entry->icon_load_timer = entry->icon_load_try * ICON_LOADER_DELAY;
            download(entry);
        }
    }
}

void MoreGamesApp::download(const std::shared_ptr<GameInfo>& entry) {
    entry->loader = std::make_unique<Owner>();
    const std::weak_ptr<GameInfo> weak = entry;
    fetchPicture(entry->loader.get(), entry->record.iconUrl,
                 [this, weak](std::shared_ptr<const Raster> icon, const std::string& bytes,
                              const std::string& error) {
                     const std::shared_ptr<GameInfo> arrived = weak.lock();
                     if (!arrived) {
                         return;
                     }
                     if (!icon) {
                         VelMora::debugLog("[MoreGamesApp] icon failed: " + error);
                         return;
                     }
                     iconArrived(arrived, std::move(icon), bytes);
                 });
}

void MoreGamesApp::iconArrived(const std::shared_ptr<GameInfo>& entry,
                               std::shared_ptr<const Raster> icon, const std::string& bytes) {
    std::erase(iconQueue_, entry);
    if (entry->icon_loaded) {
        return;
    }
    entry->icon_loaded = true;
    writeEntry(*entry);
    entry->icon_bmp = std::move(icon);
    redraw();
    if (storage()) {
        cacheFolder(externalWrite_)
            .writeBytes(folder() + entryFolderOf(entry->record) + "/ico.ibm", bytes);
    }
}

void MoreGamesApp::redraw() {
    view_->redraw(viewList_);
}

void MoreGamesApp::show(DisplayObject& clip) {
    Stage* stage = clip.stage();
    view_->show(stage != nullptr ? static_cast<Sprite&>(*stage) : runtime().stage());
}

bool MoreGamesApp::hide() {
    const bool wasOpen = view_->isOpen();
    if (wasOpen) {
        VelMora::hub().dispatch(VelMora::MOREAPPS_DISMISSED);
    }
    view_->close();
    return wasOpen;
}

bool MoreGamesApp::isOpen() const {
    return view_->isOpen();
}

} // namespace pawkeep
