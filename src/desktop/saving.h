#pragma once

#include "platform/system.h"

#include <filesystem>

namespace pawkeep {

/// A file in the folder that doesn't exist yet: "pet.jpg", or else "pet-2.jpg" and so on.
std::filesystem::path freeName(const std::filesystem::path& folder, const std::string& name);

/// Writes the file atomically, and says how that went.
SaveResult saveAs(const std::filesystem::path& file, std::string_view bytes);

} // namespace pawkeep
