/*
 * Replaces a file by writing the new bytes to a second file in the same folder and renaming that
 * over the old one. The order carries the promise: the bytes are synced before the rename and the
 * folder after it, so that the name does not lead to bytes that have yet to reach the disk. The
 * second file's name ends in the writer's thread id, and the clean-up reads that id back to tell a
 * write in progress from an abandoned one.
 */
#include "runtime/storage/atomic_file.h"

#include <cerrno>
#include <charconv>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace pawkeep {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinishedPrefix = ".pawkeep-unfinished-";
constexpr mode_t kModeBeforeUmask = 0666;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// One call of write may take only part of the bytes: of 10 it may take 4, and the loop goes on
// with the other 6. EINTR means that a signal came before anything was written, so the same bytes
// are tried again.
std::error_code writeAndSync(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return fsync(descriptor) == 0 ? std::error_code() : lastError();
}

std::error_code writeNewFile(const fs::path& file, std::string_view bytes) {
    // An ended thread with the same id may have left its file here. O_EXCL refuses a name that
    // exists, so the leftover must go first.
    unlink(file.c_str());
    const int descriptor =
        open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kModeBeforeUmask);
    if (descriptor < 0) {
        return lastError();
    }
    const std::error_code error = writeAndSync(descriptor, bytes);
    // The earlier error wins: a failure of close is answered only when the write and the sync went
    // well.
    return close(descriptor) == 0 || error ? error : lastError();
}

// A rename lives in its folder, and is not on the disk until the folder is.
std::error_code syncFolder(const fs::path& folder) {
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return lastError();
    }
    // Some file systems can't sync a folder, and keep their renames in other ways.
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    const std::error_code error = synced ? std::error_code() : lastError();
    close(descriptor);
    return error;
}

std::string unfinishedName() {
    return std::string(kUnfinishedPrefix) + std::to_string(gettid());
}

// The name holds the writer's thread id, which any process can look up while the thread lives.
bool writerIsAlive(const fs::path& file) {
    const std::string name = file.filename().string();
    pid_t writer = 0;
    // Needs a name that starts with the prefix, so `isUnfinishedFile` is asked first. The whole
    // rest must be a number: "12x" stops at the x and counts as having no live writer.
    const char* digits = name.data() + kUnfinishedPrefix.size();
    const auto [end, error] = std::from_chars(digits, name.data() + name.size(), writer);
    std::error_code ignored;
    return error == std::errc() && end == name.data() + name.size() &&
           fs::exists("/proc/" + std::to_string(writer), ignored);
}

} // namespace

std::error_code writeFileAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, error);
    }
    // The thread's id is unique on the machine, so no two writers meet in one file.
    const fs::path unfinished = folder / unfinishedName();
    if (!error) {
        error = writeNewFile(unfinished, bytes);
    }
    if (!error) {
        fs::rename(unfinished, file, error);
        if (!error) {
            // The rename has used up the unfinished name, so there is nothing left to unlink, even
            // when this sync fails.
            return syncFolder(folder);
        }
    }
    unlink(unfinished.c_str());
    return error;
}

bool isUnfinishedFile(const fs::path& file) {
    return file.filename().string().starts_with(kUnfinishedPrefix);
}

void removeUnfinishedFiles(const fs::path& folder) {
    std::error_code error;
    // A folder that is absent sets the error, and the loop ends before its first step.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isUnfinishedFile(entry->path()) && !writerIsAlive(entry->path())) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // An empty file gives an empty string, not nothing. If the file shrank after its size was
    // taken, the read falls short and fails.
    if (!std::ifstream(file, std::ios::binary)
             .read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace pawkeep
