/*
 * Reads the index once into a map from sound names to files and lengths, which later lookups only
 * read. An index that can't be read or understood leaves the map empty, so that every name is
 * unknown.
 */
#include "desktop/sound_library.h"

#include "runtime/storage/atomic_file.h"
#include "runtime/storage/json_reader.h"
#include "runtime/trace.h"

#include <nlohmann/json.hpp>

namespace pawkeep {

SoundLibrary::SoundLibrary(const std::filesystem::path& soundFolder) {
    const auto indexFile = soundFolder / "index.json";
    const auto text = readFile(indexFile);
    if (!text) {
        trace("There are no sounds: " + indexFile.string() + " can't be read");
        return;
    }
    const auto index = readJson(*text);
    if (!index) {
        trace("There are no sounds: " + indexFile.string() + " is damaged");
        return;
    }
    try {
        for (const auto& [name, entry] : index->items()) {
            // A missing key or a value of the wrong type throws, and lands in the catch below.
            sounds_[name] = {soundFolder / entry.at("file").get<std::string>(),
                             entry.at("milliseconds").get<double>()};
        }
    } catch (const nlohmann::json::exception& error) {
        // Entries read before the bad one are dropped too: the library holds the whole index or
        // nothing.
        sounds_.clear();
        trace("There are no sounds: " + indexFile.string() + " is damaged: " + error.what());
    }
}

const SoundLibrary::Sound* SoundLibrary::find(const std::string& name) const {
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : &found->second;
}

std::optional<double> SoundLibrary::length(const std::string& name) const {
    const Sound* sound = find(name);
    return sound != nullptr ? std::optional(sound->milliseconds) : std::nullopt;
}

} // namespace pawkeep
