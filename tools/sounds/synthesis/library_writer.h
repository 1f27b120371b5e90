#pragma once

#include "synthesis/recipe.h"

#include <filesystem>
#include <vector>

namespace pawkeep::synthesis {

/// Renders each recipe into `folder` as a 16-bit mono WAV file, and lists them in "index.json".
/// The files are numbered, because some names differ only in case. The index is written last, so
/// a run that fails leaves none. Throws when a recipe is faulty or a file can't be written.
void writeLibrary(const std::vector<Recipe>& recipes, const std::filesystem::path& folder);

} // namespace pawkeep::synthesis
