/*
 * Reads a whole file into a string, and turns one that can't be read into an exception naming its
 * path.
 */
#include "standin/server_file.h"

#include "runtime/storage/atomic_file.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace pawkeep::standin {

std::string serverFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = readFile(file);
    if (!bytes) {
        throw std::runtime_error("the local server can't read " + file.string());
    }
    return std::move(*bytes);
}

} // namespace pawkeep::standin
