#pragma once

#include "graphics/raster.h"
#include "runtime/display/sprite.h"
#include "runtime/storage/folders.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pawkeep {

/// The house interstitial's pictures by name (an address, or a built-in name): from memory, else
/// from their folder, else downloaded with timed retries and kept there.
class PicLoader : public Owner {
public:
    /// Display frames per try number between tries.
    static constexpr int LOADER_DELAY = 60;
    static constexpr int LOADER_MAX_TRY = 5;
    static constexpr const char* FOLDER = "velmora/interstitialAds/images";

    explicit PicLoader(bool externalWrite);
    ~PicLoader() override;

    /// Puts the picture into the holder at that size, now or when it arrives. -1 keeps the
    /// picture's own size in that direction. A holder waits only for the last name asked for it.
    void replaceBmd(Sprite& holder, double width, double height, const std::string& name);

    /// The name of a picture's file: no folder separator and no dot.
    static std::string fileNameOf(const std::string& name);

private:
    struct Picture {
        std::shared_ptr<const Raster> raster;
        /// A built-in picture is a symbol of the art.
        std::string symbol;
    };
    struct Wanted {
        std::string name;
        double width = -1;
        double height = -1;
    };
    struct Queued {
        std::string name;
        bool loaded = false;
        int countdown = 0;
        int tries = 0;
        std::unique_ptr<Owner> loader;
    };

    void put(Sprite& holder, const Picture& picture, double width, double height) const;
    void tryFile(const std::string& name);
    void enqueue(const std::string& name);
    void onFrame();
    void download(Queued& entry);
    void deliver(const std::string& name);

    const Folder& folder_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, std::vector<Handle<Sprite>>> waiting_;
    std::map<const Sprite*, Wanted> wanted_;
    std::vector<std::unique_ptr<Queued>> queue_;
};

} // namespace pawkeep
