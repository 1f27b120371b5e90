#pragma once

#include "graphics/raster.h"
#include "publisher/utils/replies.h"
#include "runtime/display/display_object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pawkeep {

class MoreGamesView;

/// One game of the more-games screen, with its icon.
struct GameInfo {
    GameRecord record;
    std::shared_ptr<const Raster> icon_bmp;
    /// The icon is present, or its loading from the cache is under way.
    bool icon_loaded = false;
    int icon_load_try = 0;
    int icon_load_timer = 0;
    /// Owns the download under way; a new try starts it over.
    std::unique_ptr<Owner> loader;
};

/// Whether stamp `fresh` is newer than `stored`, comparing digit by digit as they are written.
bool isNewVersion(std::string_view fresh, std::string_view stored);

/// The more-games screen's list: kept across runs, merged with each list from the server, with its
/// icons downloaded and cached.
class MoreGamesApp : public Owner {
public:
    using OnClick = std::function<void(const GameInfo&)>;
    static constexpr int ICON_LOADER_DELAY = 30;

    MoreGamesApp(std::string key, OnClick onClick);
    ~MoreGamesApp() override;

    void newGamesListFromServer(const MoreGamesList& list);
    /// Null for an index outside the list.
    const std::shared_ptr<GameInfo>* getGameInfo(int index) const;
    /// Opens the screen over the stage that holds the clip.
    void show(DisplayObject& clip);
    /// Answers whether the screen was open.
    bool hide();

    const std::vector<std::string>& viewList() const { return viewList_; }
    bool isOpen() const;

private:
    bool storage() const;
    std::string folder() const;
    void loadStoredList();
    void writeList(const std::vector<std::string>& keys) const;
    void writeEntry(const GameInfo& entry) const;
    void loadIconFromCache(const std::shared_ptr<GameInfo>& entry);
    void toIconLoaderNeedArr(const std::shared_ptr<GameInfo>& entry);
    void driveIcons();
    void download(const std::shared_ptr<GameInfo>& entry);
    void iconArrived(const std::shared_ptr<GameInfo>& entry, std::shared_ptr<const Raster> icon,
                     const std::string& bytes);
    void redraw();

    std::string key_;
    bool externalWrite_ = false;
    std::unique_ptr<MoreGamesView> view_;
    std::map<std::string, std::shared_ptr<GameInfo>> entries_;
    std::vector<std::string> viewList_;
    std::vector<std::shared_ptr<GameInfo>> iconQueue_;
};

} // namespace pawkeep
