#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pawkeep {

/// Replaces the file, making its folders as needed. Whatever happens, a crash and a power cut
/// included, the file holds either all of its old bytes or all of the new ones.
/// Answers what went wrong; the code is false on success.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& file,
                                                  std::string_view bytes);

/// Whether this is the name of a file that an interrupted write may have left behind.
bool isUnfinishedFile(const std::filesystem::path& file);

/// Deletes the files in the folder that interrupted writes left behind. One whose writer is still
/// at work, in this process or another, is kept.
void removeUnfinishedFiles(const std::filesystem::path& folder);

/// All bytes of a regular file; nothing when it is absent or can't be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

} // namespace pawkeep
