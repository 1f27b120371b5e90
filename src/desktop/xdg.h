#pragma once

#include <filesystem>

namespace pawkeep {

/// `pawkeep` in the user's XDG data folder, which is usually ~/.local/share.
std::filesystem::path defaultDataFolder();

/// The user's Pictures folder, by whatever name their desktop gives it.
std::filesystem::path userPicturesFolder();

} // namespace pawkeep
