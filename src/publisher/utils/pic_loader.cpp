#include "publisher/utils/pic_loader.h"

#include "publisher/utils/picture_fetch.h"
#include "publisher/utils/storage.h"
#include "publisher/velmora.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"

#include <algorithm>

namespace pawkeep {

PicLoader::PicLoader(bool externalWrite) : folder_(cacheFolder(externalWrite)) {
    for (const auto& [name, symbol] : {std::pair{"frame_default_150", "DsIntrsFrame150"},
                                       {"frame_default_177", "DsIntrsFrame177"},
                                       {"close_default_150", "DsIntrsBtnClose150"},
                                       {"close_default_177", "DsIntrsBtnClose177"},
                                       {"ads_default", "DsIntrsADS"}}) {
        pictures_[name] = {nullptr, symbol};
    }
    runtime().stage().addEventListener(Event::ENTER_FRAME, this, &PicLoader::onFrame);
}

PicLoader::~PicLoader() = default;

std::string PicLoader::fileNameOf(const std::string& name) {
    std::string file = name;
    std::ranges::replace(file, ':', '@');
    std::ranges::replace(file, '/', '#');
    std::ranges::replace(file, '.', '$');
    return file;
}

void PicLoader::replaceBmd(Sprite& holder, double width, double height, const std::string& name) {
    if (name.empty()) {
        return;
    }
    wanted_[&holder] = {name, width, height};
    const auto known = pictures_.find(name);
    if (known != pictures_.end()) {
        put(holder, known->second, width, height);
        return;
    }
    std::vector<Handle<Sprite>>& waiting = waiting_[name];
    if (std::ranges::none_of(waiting,
                             [&](const Handle<Sprite>& each) { return each.get() == &holder; })) {
        waiting.emplace_back(holder);
    }
    tryFile(name);
}

void PicLoader::put(Sprite& holder, const Picture& picture, double width, double height) const {
    holder.removeChildren();
    Ref<DisplayObject> shown;
    if (picture.raster) {
        shown = make<Bitmap>(picture.raster);
    } else {
        shown = makeClip(picture.symbol);
    }
    holder.addChild(shown);
    if (width >= 0) {
        shown->setWidth(width);
    }
    if (height >= 0) {
        shown->setHeight(height);
    }
}

void PicLoader::tryFile(const std::string& name) {
    const std::string file = std::string(FOLDER) + "/" + fileNameOf(name);
    std::shared_ptr<const Raster> picture = decodeCached(folder_.readBytes(file));
    if (!picture) {
        enqueue(name);
        return;
    }
    pictures_[name] = {std::move(picture), ""};
    deliver(name);
}

void PicLoader::enqueue(const std::string& name) {
    if (std::ranges::any_of(queue_, [&](const auto& entry) { return entry->name == name; })) {
        return;
    }
    queue_.push_back(std::make_unique<Queued>(Queued{.name = name, .loader = nullptr}));
}

void PicLoader::onFrame() {
    for (std::size_t i = queue_.size(); i-- > 0;) {
        Queued& entry = *queue_[i];
        if (entry.loaded) {
            queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (--entry.countdown > 0) {
            continue;
        }
        if (++entry.tries > LOADER_MAX_TRY) {
            queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        entry.countdown = entry.tries * LOADER_DELAY;
        download(entry);
    }
}

void PicLoader::download(Queued& entry) {
    entry.loader = std::make_unique<Owner>();
    Queued* const queued = &entry;
    fetchPicture(entry.loader.get(), entry.name,
                 [this, queued](std::shared_ptr<const Raster> picture, const std::string& /*bytes*/,
                                const std::string& error) {
                     if (!picture) {
                         VelMora::debugLog("[PicLoader] " + error);
                         return;
                     }
                     const std::string name = queued->name;
                     queued->loaded = true;
                     folder_.writeBytes(std::string(FOLDER) + "/" + fileNameOf(name),
                                        encodeForCache(*picture));
                     pictures_[name] = {std::move(picture), ""};
                     deliver(name);
                 });
}

void PicLoader::deliver(const std::string& name) {
    const auto waiting = waiting_.find(name);
    if (waiting == waiting_.end()) {
        return;
    }
    const std::vector<Handle<Sprite>> holders = std::move(waiting->second);
    waiting_.erase(waiting);
    const Picture& picture = pictures_.at(name);
    for (std::size_t i = holders.size(); i-- > 0;) {
        Sprite* target = holders[i].get();
        const auto wanted = target != nullptr ? wanted_.find(target) : wanted_.end();
        if (wanted == wanted_.end() || wanted->second.name != name) {
            continue;
        }
        put(*target, picture, wanted->second.width, wanted->second.height);
        wanted_.erase(wanted);
    }
}

} // namespace pawkeep
