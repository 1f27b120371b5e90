#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace pawkeep {

/// Shows the desktop's own save dialog, through zenity or kdialog, and answers the chosen file, or
/// nothing when the player cancels. Where neither program works, it answers the suggestion.
/// `keepWaiting` is called many times a second; the dialog is closed when it answers false.
std::optional<std::filesystem::path> askWhereToSave(const std::filesystem::path& suggestion,
                                                    const std::function<bool()>& keepWaiting);

} // namespace pawkeep
