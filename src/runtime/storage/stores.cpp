/*
 * Opens each named store once, and gathers the write failures of all of them into a single message
 * for the player. `open` hands each store a callback that leads back to `reportFailure`, where one
 * shared flag lets only the first failure through.
 */
#include "runtime/storage/stores.h"

#include "runtime/storage/atomic_file.h"
#include "runtime/trace.h"
#include "runtime/web/url.h"

#include <utility>

namespace pawkeep {

Stores::Stores(std::filesystem::path dataFolder,
               std::function<void(const std::string&)> onWriteFailure)
    : dataFolder_(std::move(dataFolder)), onWriteFailure_(std::move(onWriteFailure)) {}

Store& Stores::open(const std::string& name) {
    const auto folder = dataFolder_ / "stores";
    // Done before the first store is opened, while no store of this object has written yet.
    if (stores_.empty()) {
        removeUnfinishedFiles(folder);
    }
    const auto file = folder / (percentEncode(name) + ".json");
    const auto onFailure = [this, name](std::error_code error) { reportFailure(name, error); };
    // For a known name no second store is built and its file is not read again. References into a
    // map stay good as others are added.
    return stores_.try_emplace(name, file, onFailure).first->second;
}

bool Stores::flushAll() {
    bool allWritten = true;
    for (auto& [name, store] : stores_) {
        // The flush stands on its own, not behind an `&&`, so one store's failure does not keep
        // the later ones from being written.
        allWritten &= store.flush();
    }
    return allWritten;
}

void Stores::reportFailure(const std::string& name, std::error_code error) {
    if (std::exchange(playerWasTold_, true)) {
        return;
    }
    trace("The store \"" + name + "\" can't be written: " + error.message());
    if (onWriteFailure_) {
        onWriteFailure_("Pawkeep can't save to " + dataFolder_.string() + " (" + error.message() +
                        ").\nYou can play on, but new progress may be lost when the game closes.");
    }
}

} // namespace pawkeep
