/*
 * Turns relative names into paths below a root folder, and reads, writes, lists and deletes what
 * lies there. The methods that take a name pass it through `resolve` first, and a refused name
 * gets the answer of a failure: false, nothing or an empty list. Writes go through
 * `writeFileAtomically`, whose unfinished files are left out of listings. String files are built
 * on the byte methods, with a count in front.
 */
#include "runtime/storage/folders.h"

#include "runtime/storage/atomic_file.h"
#include "runtime/trace.h"

#include <algorithm>

namespace pawkeep {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCountBytes = 2;

// Answers false so that a caller can trace and return in one expression.
bool failedWrite(std::string_view name, const std::string& reason) {
    trace("The file \"" + std::string(name) + "\" can't be written: " + reason);
    return false;
}

} // namespace

bool Folder::exists(std::string_view name) const {
    std::error_code ignored;
    const auto file = resolve(name);
    return file && fs::exists(*file, ignored);
}

std::optional<std::string> Folder::readBytes(std::string_view name) const {
    const auto file = resolve(name);
    return file ? readFile(*file) : std::nullopt;
}

bool Folder::writeBytes(std::string_view name, std::string_view bytes) const {
    const auto file = resolve(name);
    if (!file) {
        return failedWrite(name, "the name leads outside its folder");
    }
    const std::error_code error = writeFileAtomically(*file, bytes);
    return !error || failedWrite(name, error.message());
}

std::optional<std::string> Folder::readString(std::string_view name) const {
    const auto bytes = readBytes(name);
    if (!bytes || bytes->size() < kCountBytes) {
        return std::nullopt;
    }
    const std::size_t high = static_cast<unsigned char>((*bytes)[0]);
    // The casts to unsigned keep a byte above 127 from turning negative. The bytes 1 and 44 give 1
    // * 256 + 44 = 300. Bytes after the counted ones are ignored.
    const std::size_t count = high << 8U | static_cast<unsigned char>((*bytes)[1]);
    if (bytes->size() < kCountBytes + count) {
        return std::nullopt;
    }
    return bytes->substr(kCountBytes, count);
}

bool Folder::writeString(std::string_view name, std::string_view text) const {
    if (text.size() > kMaxStringBytes) {
        return failedWrite(name, "the text is too long for a string file");
    }
    // Splits the size into its high and low byte, as `readString` joins them: 300 becomes 1 and
    // 44. The limit of 0xFFFF above is what makes two bytes enough.
    std::string bytes{static_cast<char>(text.size() >> 8U), static_cast<char>(text.size() & 0xFFU)};
    return writeBytes(name, bytes.append(text));
}

std::vector<std::string> Folder::list(std::string_view name) const {
    std::vector<std::string> names;
    const auto folder = resolve(name);
    if (!folder) {
        return names;
    }
    std::error_code error;
    for (fs::directory_iterator entry(*folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!isUnfinishedFile(entry->path())) {
            names.push_back(entry->path().filename());
        }
    }
    std::ranges::sort(names);
    return names;
}

bool Folder::remove(std::string_view name) const {
    std::error_code error;
    const auto file = resolve(name);
    // On an error `remove_all` answers the largest count, not 0, so the error has to be checked as
    // well.
    return file && fs::remove_all(*file, error) > 0 && !error;
}

void Folders::removeUnfinishedFiles() const {
    for (const Folder* folder : {&applicationStorage, &documents, &user}) {
        // The namespace is spelled out because the member of the same name hides the free
        // function.
        pawkeep::removeUnfinishedFiles(folder->path());
    }
}

std::optional<fs::path> Folder::resolve(std::string_view name) const {
    const fs::path relative(name);
    // Compares whole steps of the path: "a/../b" is refused, though it would stay inside, while
    // "a..b" is an ordinary name.
    const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
    // Joining an absolute path to the root would drop the root, and a zero byte would end the name
    // early in a system call.
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() ||
        climbs) {
        return std::nullopt;
    }
    return root_ / relative;
}

} // namespace pawkeep
