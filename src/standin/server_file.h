#pragma once

#include <filesystem>
#include <string>

namespace pawkeep::standin {

/// The whole of a file that a local server serves or reads its data from. Throws when it is
/// missing, since the server can't answer without it.
std::string serverFile(const std::filesystem::path& file);

} // namespace pawkeep::standin
