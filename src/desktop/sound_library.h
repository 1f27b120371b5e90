#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace pawkeep {

/// The sounds that the build made, as listed in the folder's `index.json`. It reads no sound file.
class SoundLibrary {
public:
    struct Sound {
        std::filesystem::path file;
        double milliseconds = 0;
    };

    /// A missing or damaged index is traced, and gives an empty library.
    explicit SoundLibrary(const std::filesystem::path& soundFolder);

    /// Null for an unknown name.
    const Sound* find(const std::string& name) const;
    std::optional<double> length(const std::string& name) const;

private:
    std::map<std::string, Sound> sounds_;
};

} // namespace pawkeep
