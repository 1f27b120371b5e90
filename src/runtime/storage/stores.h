#pragma once

#include "runtime/storage/store.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace pawkeep {

/// The named stores of the game, each a file in `stores/` under the data folder.
class Stores {
public:
    /// `onWriteFailure` gets a message for the player at the first failed write, and only then.
    Stores(std::filesystem::path dataFolder,
           std::function<void(const std::string&)> onWriteFailure);
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    /// The same object for the same name, for as long as this one lives. Any text is a safe name.
    Store& open(const std::string& name);

    /// Writes the stores that have changed. False when any of them could not be written.
    bool flushAll();

private:
    void reportFailure(const std::string& name, std::error_code error);

    std::filesystem::path dataFolder_;
    std::function<void(const std::string&)> onWriteFailure_;
    std::map<std::string, Store> stores_;
    bool playerWasTold_ = false;
};

} // namespace pawkeep
