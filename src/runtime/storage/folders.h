#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawkeep {

/// The files below one folder, by relative names such as "cache/list.txt". A name that is empty or
/// absolute, or that holds a ".." step, names nothing: whatever is asked of it fails.
class Folder {
public:
    /// The most bytes that a string file holds.
    static constexpr std::size_t kMaxStringBytes = 0xFFFF;

    explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& path() const { return root_; }

    /// Whether a file or folder has that name.
    bool exists(std::string_view name) const;

    /// Nothing when the file is absent or can't be read.
    std::optional<std::string> readBytes(std::string_view name) const;
    /// Replaces the file atomically, making its folders as needed. A failure is traced.
    bool writeBytes(std::string_view name, std::string_view bytes) const;

    /// A string file is a 16-bit big-endian count of bytes and then that much UTF-8.
    /// Nothing when the file is absent, can't be read or is shorter than its count says.
    std::optional<std::string> readString(std::string_view name) const;
    /// A text that is too long fails, and leaves an older file as it was.
    bool writeString(std::string_view name, std::string_view text) const;

    /// The sorted names of the files and folders directly inside a subfolder; "." is this one.
    std::vector<std::string> list(std::string_view name = ".") const;

    /// Deletes a file, or a folder with all that it holds. False when nothing was deleted.
    bool remove(std::string_view name) const;

private:
    std::optional<std::filesystem::path> resolve(std::string_view name) const;

    std::filesystem::path root_;
};

/// The places that a phone keeps apart. Here all three lie in the data folder, so that the game
/// leaves nothing else in a home. Each is made by the first write to it.
struct Folders {
    explicit Folders(const std::filesystem::path& dataFolder)
        : applicationStorage(dataFolder / "storage"), documents(dataFolder / "documents"),
          user(dataFolder / "user") {}

    /// What interrupted writes left behind in any of them, at the start.
    void removeUnfinishedFiles() const;

    Folder applicationStorage;
    Folder documents;
    Folder user;
};

} // namespace pawkeep
